#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace app {

// The About box, created hidden at program start and shown modally by the About command: the
// program's title and three lines (version, licence, where the settings are kept) in a lowered
// panel, and an OK button that Esc presses too.
class TAbtQuelm95 : public QDialog {
    Q_OBJECT
public:
    // `smallScreen`: the start-up screen test, which moves the title up to fit.
    explicit TAbtQuelm95(bool smallScreen, QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* PgmTitle;
    QLabel* lblVersion;
    QLabel* lblLicence;
    QLabel* lblSettings;
    QPushButton* OKButton;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(bool smallScreen);
    void FormActivate();
};

// The settings' place as the About box names it: `path` with the home folder `home` shortened
// to "~".
QString settingsPlaceText(const QString& path, const QString& home);

} // namespace app
