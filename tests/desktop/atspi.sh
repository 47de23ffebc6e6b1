# Sourced by the tests that start an AT-SPI bus of their own: finds the bus launcher
# ($atspi_launcher) and dbus-run-session, or skips (77) naming what is missing.
atspi_launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && { atspi_launcher=$candidate; break; }
done
[ -n "$atspi_launcher" ] || { echo "skipped: at-spi-bus-launcher missing"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session missing"; exit 77; }
