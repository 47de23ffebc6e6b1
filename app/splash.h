#pragma once

#include <QWidget>

// The small always-on-top window shown while a large file loads during start-up. Exists only
// until the main window is up.
class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

    // Sets the caption to the application title.
    void FormCreate();
};
