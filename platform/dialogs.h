#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

namespace platform {

// What the print dialog offers to print: all pages, or the selection alone.
enum class PrintRange { AllPages, Selection };

struct OpenFileRequest {
    QString title;
    QString defaultExt;
    QString filter; // "Text files (*.TXT)|*.txt|All files (*.*)|*.*" style, pairs split by "|"
    int filterIndex = 1;
    QStringList history; // shown in the file name box's drop-down list
    QString fileName;
};

struct SaveFileRequest {
    QString title; // empty: the system's default
    QString defaultExt;
    QString filter;
    int filterIndex = 1;
    QString fileName;
};

struct FileChoice {
    QString fileName;
    int filterIndex = 1;
};

struct FontChoice {
    QFont font;
    QColor color;
};

// The common dialogs. Each returns nothing when the user cancels.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual std::optional<FileChoice> openFile(const OpenFileRequest& request) = 0;
    // Asks before overwriting an existing file and refuses read-only files.
    virtual std::optional<FileChoice> saveFile(const SaveFileRequest& request) = 0;
    // `apply` is called when the user presses Apply, with the dialog's current choice.
    virtual std::optional<FontChoice>
    chooseFont(const FontChoice& initial, const std::function<void(const FontChoice&)>& apply) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    // The print dialog for `printer`; copies and range choices are left on the printer.
    virtual bool print(QPrinter& printer, PrintRange range) = 0;
    virtual bool printerSetup(QPrinter& printer) = 0;
    // Shows the pages that `paint` draws on the printer it is given, until the user closes it.
    // True when it was closed by its Print button: the caller prints, as Print would.
    virtual bool printPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

} // namespace platform
