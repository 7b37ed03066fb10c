#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;
class QTabWidget;
class QToolBar;

namespace k39 {

struct AppState;
class LanguageSwitch;
class PreferenceStore;
class UserDialogs;

// The program's only top-level window. It is a thin view over AppState: the start-up
// work and every rule of the radio live in the core.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(AppState& state, PreferenceStore& preferences, LanguageSwitch& language,
               UserDialogs& dialogs, QString programDir, QWidget* parent = nullptr);

    // Captions in the current language, then the title.
    void refreshAll();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void load();
    void buildChrome();
    void buildPages();
    void refreshCaptions();

    AppState& state_;
    PreferenceStore& preferences_;
    LanguageSwitch& language_;
    UserDialogs& dialogs_;
    QString programDir_;

    QToolBar* toolbar_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* brandLabel_ = nullptr;
};

} // namespace k39
