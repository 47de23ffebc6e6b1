/*
 * Runs each dialog modally under one shared parent and returns the user's choice, or an empty
 * optional or false on cancel.
 */
#pragma once

#include "platform/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace platform {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the dialogs are modal to; the main window once it exists.
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    std::optional<FileChoice> openFile(const OpenFileRequest& request) override;
    std::optional<FileChoice> saveFile(const SaveFileRequest& request) override;
    std::optional<FontChoice>
    chooseFont(const FontChoice& initial,
               const std::function<void(const FontChoice&)>& apply) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    // Overwrites the printer's print range before the dialog opens, so cancelling doesn't restore
    // it.
    bool print(QPrinter& printer, PrintRange range) override;
    bool printerSetup(QPrinter& printer) override;
    // True means Print was chosen in the preview; the caller must then print.
    bool printPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    // Becomes null if the window is destroyed, leaving later dialogs parentless.
    QPointer<QWidget> parent_;
};

} // namespace platform
