/*
 * Turns file drops on watched widgets into documents. eventFilter takes the drag events that carry
 * local files and queues their paths; filesDropped later asks about unsaved changes and loads the
 * first path through Documents. Drags without local files go on to the widget.
 */
#include "drop.h"

#include "app/documents.h"
#include "app/documentwindow.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace app {

using platform::Buttons;
using platform::MessageKind;

FileDrop::FileDrop(Documents& documents, platform::Prompts& prompts, platform::System& system,
                   platform::EventPump& events, QObject* parent)
    : QObject(parent), documents_(documents), prompts_(prompts), system_(system), events_(events) {}

void FileDrop::watch(QWidget* widget) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    // A scroll area's viewport is a widget of its own and receives the drag events, so the area
    // alone is not enough.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(this);
    }
}

QStringList FileDrop::localFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return paths;
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Valid for all three types, since Qt derives the enter and move events from QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->acceptProposedAction();
        // The paths are copied into the call because the mime data is not to be used after the
        // event. With `this` as context, the call is dropped if the object is destroyed first.
        if (event->type() == QEvent::Drop)
            QMetaObject::invokeMethod(
                this, [this, paths] { filesDropped(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FileDrop::filesDropped(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // The whole path: cutting it short would name another file or none.
    const QString path = platformCase(paths.first());
    // Extra files only bring the message; the first one is still opened.
    if (paths.size() > 1) {
        system_.beep();
        prompts_.messageAt(MessageKind::Information,
                           QStringLiteral("Only one dropped file at a time permitted."),
                           Buttons::Ok, QPoint(0, 0));
    }
    events_.processPending();
    if (!documents_.saveChangesMayProceed())
        return;
    documents_.openAsDocument(path, Documents::History::Add);
}

} // namespace app
