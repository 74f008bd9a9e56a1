#pragma once
// The 2-D echo of a package, captioned with the exam's name: the package
// frame with the vital signs, and the result in one of two layouts, each a
// page of its own stored through its own writer. A new result opens on the
// pediatric page and may move once to the adult one until its first save,
// which fixes the page as a stored result's row does. The adult page holds
// the cardio fellow, the technician, the technologist, the heart rate (kept
// beside the row), the 78 measurements of four screens and the
// interpretation; the pediatric page three grids and three texts. A print
// stages what the page shows for its layout's report.
#include "results/framework/frames/package_form.h"
#include "results/framework/print_plan.h"
#include "results/framework/study_binding.h"

#include <array>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;

namespace platform::ui {
class GridEntry;
class RichTextBox;
} // namespace platform::ui

namespace results {

class frmAdd2DEcho : public PackageForm {
    Q_OBJECT
public:
    explicit frmAdd2DEcho(QWidget* parent = nullptr);

    // Writes the adult heart rate: 0 from a save, 1 from a print. A failure
    // is told and stops nothing.
    void Save_HeartAdditionalInfo(const QString& strRNum, const QString& intType);

    // HR, BP, weight, height, case and cassette numbers.
    std::array<QLineEdit*, 6> txtHR;
    QTabWidget* sstbMain; // 0 pediatric, 1 adult
    // The adult page.
    QTabWidget* sstbResults;
    StaffRow* cardioFellow; // txtCardioFellowID, cmdCardioFellow, txtCardioFellow
    QComboBox* cboTechnician;
    QLineEdit* txtTechnologist;
    QLineEdit* txtResultHR;
    std::array<QLineEdit*, 78> txtLeftVentricle;
    QGroupBox* fraInterpretation;
    platform::ui::RichTextBox* rtfInterpretation;
    // The pediatric page.
    QTabWidget* sstbPedia;
    std::array<platform::ui::GridEntry*, 3> grdPedia;
    std::array<QPlainTextEdit*, 3> txtPedia;

    // What a print of the current page stages and shows; `stored` shows the
    // report as it stands, staging nothing.
    PrintPlan printPlan(bool viewing) const;

protected:
    void Form_Load() override;
    void ShowExamRecord() override;
    void showStoredHeader(const RequestHeader& header) override;
    TailSource tailSource() const override;
    QTextEdit* interpretationBox() override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    QWidget* adultPage();
    QWidget* pediaPage();
    void SetupExamGrid();
    void fillTechnicians();
    bool adult() const;
    QString address() const;
    // "P&rint / Save": once the result inquiry was opened, it may show the
    // stored report without saving.
    void printSave();

    StudyBinding adult_, pedia_;
    QString EchoType;
};

} // namespace results
