#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace platform {
class EventPump;
class Prompts;
class System;
} // namespace platform

namespace app {

class Documents;

// Local files dropped from the desktop's file manager open as the document, one per drop. The
// drop is accepted at once and handled from the event loop, so the file manager is never kept
// waiting by the save question or the load.
class FileDrop : public QObject {
    Q_OBJECT
public:
    FileDrop(Documents& documents, platform::Prompts& prompts, platform::System& system,
             platform::EventPump& events, QObject* parent = nullptr);

    // Takes file drops on `widget`, and on its viewport when it scrolls: text dropped there
    // stays the widget's own business, a dropped file never becomes text.
    void watch(QWidget* widget);

    // The local files of one drop, in the order the file manager gave them.
    void filesDropped(const QStringList& paths);

    static QStringList localFiles(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Documents& documents_;
    platform::Prompts& prompts_;
    platform::System& system_;
    platform::EventPump& events_;
};

} // namespace app
