#pragma once
// The program's one multiple-document main window.
#include <QMainWindow>

class QMdiArea;

namespace session {

class MdiMainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiMainMenu(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return area_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* area_;
};

// The caption: "QUELLIX Cardiology v." and the program's version.
QString mainCaption();

} // namespace session
