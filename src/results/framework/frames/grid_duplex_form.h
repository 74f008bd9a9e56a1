#pragma once
// The frame of the grid duplex result forms: the patient and request panels,
// a findings grid of right and left columns under a header grid that names
// each pair, its floating cell editor, the reader, and the save that writes
// the exam's row with its '0' or '1' mode inside the result bookkeeping.
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QPoint>
#include <QStringList>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform::ui {
class DatePicker;
class FlexGrid;
class GridCellEditor;
} // namespace platform::ui
namespace server::exam {
struct Writer;
}

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;

// What a member of the family declares: its grid, its exam row and its print.
struct GridDuplexDesign {
    const char* formName;
    QString caption;
    int dataRows, dataCols;
    int captionTwips, cellTwips; // widths of column 0 and of each findings column
    // Fixed captions of rows 1 onwards and of column pairs 1 onwards; empty
    // when the form takes them from its settings row.
    QStringList rowCaptions, pairCaptions;
    const server::exam::Writer* writer;
    QString report, reportCaption;
};

// The cell editor's walk on a findings grid of B rows by L columns: Enter
// goes right along the row and stays in the last column, except in the last
// row, where it goes back to the first cell.
QPoint gridDuplexNextCell(int row, int col, int lastRow, int lastCol);

class GridDuplexForm : public ResultForm {
    Q_OBJECT
public:
    // The save with its bookkeeping; the message only when asked for. True
    // when it went through (the form has then closed).
    bool Save_Heart(bool blnSaveResult);

    const GridDuplexDesign& design() const { return design_; }
    // The findings, column by column, each column's rows in turn.
    QStringList cells() const;

    PatientPanel* patient;
    HospitalPanel* hospital;
    QGroupBox* fraExam;
    QLineEdit *txtHouseStreet, *txtBarangay, *txtZipCode, *txtTown, *txtDoctorId, *txtDoctor;
    StaffRow* reader; // txtReaderId, cmdReader, txtReader
    platform::ui::DatePicker* txtResultDate;
    platform::ui::FlexGrid *flxDopplerSignal, *flxNormal;
    platform::ui::GridCellEditor* txtEntry;
    QLineEdit *txtUserID, *txtUserName;
    QPushButton *cmdPrintSave, *cmdSave, *cmdClose;

protected:
    GridDuplexForm(GridDuplexDesign design, QWidget* parent);

    // The stored row into every bound cell and box; a member adds what else it shows.
    virtual void LoadExamRecord();

    // The member's study: the frame binds the findings and the result date,
    // the member its own boxes, each by the name of its field.
    StudyBinding study;

    // The exam frame's halves: "Result Date" is row 1 of the left one; the
    // right one holds the address, the doctor and the reader in rows 0 to 4.
    QGridLayout *examLeft, *examRight;
    // Between the exam frame and the buttons.
    QVBoxLayout* body;
    // The header grid over the findings grid, for the member to place.
    QWidget* grids;
    // The focus order, once the member has placed its own fields: down the
    // exam frame's left half, then its right half after the reader, then
    // what stands below the frame, then the user's box and the buttons.
    void orderFocus(const QList<QWidget*>& left, const QList<QWidget*>& right, const QList<QWidget*>& below);

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the findings stand in the grid.
    CellBlock findings() const;
    void clearControls();
    // The grids' shape, once; their captions at each opening.
    void setupGrids();
    void writeCaptions();
    // The request's header: its dates, the exam's name on a new result, the
    // doctors and, for a stored result, its saving user.
    void showRequest();
    static void showDoctor(const hospital::DoctorEntry& doctor, QLineEdit* codeBox, QLineEdit* nameBox);

    GridDuplexDesign design_;

};

} // namespace results
