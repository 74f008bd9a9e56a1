#pragma once
// The frame of the duplex result forms: the patient and request panels, the
// exam frame with the result date, the address, the requesting doctor, the
// reader and, where a form has one, the cardiology fellow; the technician
// line and the three buttons; the load that fills them; the save of the
// log book with the form's tail and the exam's row with its '0' or '1' mode;
// and Print / Save, which prints the saved request once the form has closed.
// A member adds its own boxes and none to three grids, each with its entry box.
#include "platform/ui/grid_cell_editor.h"
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QList>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform::ui {
class DatePicker;
class FlexGrid;
} // namespace platform::ui
namespace server::exam {
struct Writer;
}

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;

// What a member of the family declares of the frame.
struct DuplexDesign {
    const char* formName;
    QString caption;
    const server::exam::Writer* writer;
    QString report, reportCaption;
    // What the log book takes after the reader's code.
    TailLayout tail;
    QString doctorCaption = QStringLiteral("Referring Physician");
    // The "Cardio-Fellow" line under the reader's.
    bool fellow = false;
};

// How Enter walks a duplex grid: down the column to the last row, then on to
// the first row after a wrap of the next of the listed columns (after the
// last comes the first again).
struct EnterColumns {
    QList<int> columns;
    int lastRow, firstRow;
};
// The cell after (row, col), as QPoint(col, row).
QPoint enterColumnsNext(const EnterColumns& walk, int row, int col);
// The entry box's policy: that walk; no cell of a locked row or column opens;
// Up and Down move one row whatever it holds; Escape hides the box.
platform::ui::CellEditorPolicy enterColumnsPolicy(const EnterColumns& walk, std::function<bool(int row, int col)> locked = {});

class DuplexForm : public ResultForm {
    Q_OBJECT
public:
    // The save with its bookkeeping; the message only when asked for. True
    // when it went through (the form has then closed).
    bool Save_Heart(bool blnSaveResult);

    PatientPanel* patient;
    HospitalPanel* hospital;
    QGroupBox* fraExam;
    QLineEdit *txtHouseStreet, *txtBarangay, *txtZipCode, *txtTown, *txtDoctorId, *txtDoctor;
    StaffRow* reader;           // txtReaderId, cmdReader, txtReader
    StaffRow* fellow = nullptr; // txtCardioFellowID, cmdCardioFellow, txtCardioFellow
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtUserID, *txtUserName;
    QPushButton *cmdPrintSave, *cmdSave, *cmdClose;

protected:
    DuplexForm(DuplexDesign design, QWidget* parent);

    const DuplexDesign& duplexDesign() const { return design_; }

    // The grids' captions, at each opening before the patient is shown.
    virtual void SetupGrids() {}
    // The stored row into every bound cell and box; a member adds what else it shows.
    virtual void LoadExamRecord();

    // A grid of the member with its own entry box, both named as the form names them.
    struct Grid {
        platform::ui::FlexGrid* grid;
        platform::ui::GridCellEditor* entry;
    };
    Grid addGrid(QWidget* parent, const char* gridName, const char* entryName, const platform::ui::CellEditorPolicy& policy);

    // The member's study: the frame binds the result date, the member its
    // own boxes and cells, each by the name of its field.
    StudyBinding study;

    // The exam frame's halves: "Result Date" is row 1 of the left one; the
    // right one holds the address, the doctor and the reader in rows 0 to 4,
    // and the fellow in row 5 where the form has one.
    QGridLayout *examLeft, *examRight;
    // Between the exam frame and the buttons.
    QVBoxLayout* body;
    // The focus order, once the member has placed its own fields: down the
    // exam frame's left half, then its right half after the reader, then
    // what stands below the frame, then the user's box and the buttons.
    void orderFocus(const QList<QWidget*>& left, const QList<QWidget*>& right, const QList<QWidget*>& below);

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    // Enter that reaches the form itself moves on to the next control; Enter
    // typed into a box does nothing there and presses no button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clearControls();
    // The request's header: its dates, the exam's name on a new result, the
    // doctors and, for a stored result, its saving user.
    void showRequest();

    DuplexDesign design_;
};

} // namespace results
