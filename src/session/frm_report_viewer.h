#pragma once
// The report viewer window: previews gReport, or prints it first when asked
// to; it releases gReport when it closes.
#include <QDialog>

namespace platform::report {
class ReportView;
}

namespace session {

class frmReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);

    // Both are set before the window is first shown.
    void setShowGroupTree(bool show) { showGroupTree_ = show; }
    void setDirectPrint(bool print) { directPrint_ = print; }

    platform::report::ReportView* crViewer1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();

    bool showGroupTree_ = false;
    bool directPrint_ = false;
    bool loaded_ = false;
};

} // namespace session
