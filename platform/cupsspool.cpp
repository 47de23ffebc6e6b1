/*
 * Asks the default CUPS server for the state of a print queue and submits files to it.
 * queueState() sends an IPP request and copies the attributes of the answer into a QueueState,
 * while printFile() hands the file and its options to CUPS. Both report a failure in the struct
 * they return, with the text of the last CUPS error.
 */
#include "platform/cupsspool.h"

#include <QFile>
#include <cups/cups.h>
#include <iterator>
#include <vector>

namespace platform::cups {

namespace {

// CUPS writes a saved instance of a queue as "queue/instance"; "laser/draft" gives "laser", the
// part that names the printer.
QByteArray queueName(const QString& queue) {
    return queue.section(u'/', 0, 0).toLocal8Bit();
}

} // namespace

QueueState queueState(const QString& queue) {
    QueueState state;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queueName(queue).constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state",
                                         "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest() frees the request, so only the response is deleted here.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // Status codes up to IPP_STATUS_OK_CONFLICTING are successes. Otherwise `known` is not set,
    // and `reason` holds the error instead of the printer's message.
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        state.reason = QString::fromLocal8Bit(cupsLastErrorString());
        ippDelete(response);
        return state;
    }
    state.known = true;
    ipp_attribute_t* accepting =
        ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // An answer without this attribute counts as accepting, and one without printer-state as not
    // stopped.
    state.accepting = !accepting || ippGetBoolean(accepting, 0);
    ipp_attribute_t* printerState = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    state.stopped = printerState && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* message =
            ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        state.reason = QString::fromUtf8(ippGetString(message, 0, nullptr));
    ippDelete(response);
    return state;
}

Sent printFile(const QString& queue, const QString& file, const QString& title,
               const Options& options) {
    // The entries point into the strings of `options`, which must stay unchanged until the call
    // returns. The casts are needed because the fields of cups_option_t are not const.
    std::vector<cups_option_t> list;
    list.reserve(size_t(options.size()));
    for (const auto& [name, value] : options)
        list.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    Sent sent;
    sent.jobId = cupsPrintFile2(
        CUPS_HTTP_DEFAULT, queueName(queue).constData(), QFile::encodeName(file).constData(),
        title.toLocal8Bit().constData(), int(list.size()), list.empty() ? nullptr : list.data());
    // Job ids start at 1, so 0 tells the caller that nothing was queued.
    if (sent.jobId <= 0) {
        sent.jobId = 0;
        sent.error = QString::fromLocal8Bit(cupsLastErrorString());
    }
    return sent;
}

} // namespace platform::cups
