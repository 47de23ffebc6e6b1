/*
 * Passes text to and from the system clipboard and keeps a flag, updated on each change signal,
 * for whether it holds text.
 */
#include "platform/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

QtClipboard::QtClipboard(QObject* parent) : QObject(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &QtClipboard::refresh);
    // dataChanged reports only later changes, so the contents present at construction are looked
    // up here.
    refresh();
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    hasText_ = true;
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
    hasText_ = false;
}

void QtClipboard::refresh() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    hasText_ = data && data->hasText();
}

} // namespace platform
