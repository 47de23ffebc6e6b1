#pragma once

#include "platform/core/clipboard.h"

#include <QObject>

namespace platform {

// The system clipboard. Whether it holds text is looked up once per change of its contents,
// so hasText() costs nothing on the mouse-move path.
class QtClipboard : public QObject, public Clipboard {
    Q_OBJECT
public:
    explicit QtClipboard(QObject* parent = nullptr);

    bool hasText() const override { return hasText_; }
    QString text() const override;
    void setText(const QString& text) override;
    void clear() override;

private:
    void refresh();

    bool hasText_ = false;
};

} // namespace platform
