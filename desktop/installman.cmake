# Runs at install time, when the prefix is known: each page names the data folder of the prefix
# it is installed under and goes in gzipped, as man reads it. The pages are made in a folder of
# this install's own, so installs into several stages at once do not meet.
string(MD5 stage "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(work ${QUELM_MAN_WORK}/${stage})
set(QUELM_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${QUELM_INSTALL_DATADIR}/)
foreach(page ${QUELM_MAN_PAGES})
    get_filename_component(name ${page} NAME)
    configure_file(${page} ${work}/${name} @ONLY)
    execute_process(COMMAND gzip -9nf ${work}/${name} COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL ${work}/${name}.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${QUELM_MANDIR}/man1)
endforeach()
file(REMOVE_RECURSE ${work})
