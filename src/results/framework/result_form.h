#pragma once
// The base of every result form: the opening members as set, the load at the
// first show, the save with its bookkeeping and its message, the verifier of
// this opening, and the closing question.
#include "results/framework/patient_header.h"
#include "results/framework/opened_dialog.h"
#include "results/framework/request_header.h"
#include "results/framework/result_save.h"

#include <QDialog>
#include <QPoint>
#include <optional>

class QAbstractItemView;
class QLineEdit;
class QTextEdit;

namespace results {

class clsLogBook;
class StudyBinding;

// What a form does once its save went through.
enum class AfterSave { Close, StayOpen };

// Where a form reads its request header: the shared log-book service (the
// log-book row of a stored result, the master row of a new one), or its own
// reads of the rows.
enum class HeaderSource { LogBookService, DirectRows };

struct FormTraits {
    HeaderSource header = HeaderSource::LogBookService;
    PatientRules patient;
    TailLayout tail;
    QString wardDepartment = QStringLiteral("HS");
    // The ward's log book takes the result date without its time of day.
    bool wardTakesDateOnly = false;
    QString savedText = QStringLiteral("Data Successfully Saved.");
    // The success message only when the save asks for it, as Save_Heart(blnSaveResult) does.
    bool savedTextOnlyWhenAsked = false;
    AfterSave afterSave = AfterSave::Close;
    AfterSave afterPrintSave = AfterSave::StayOpen;
    // Print/Save prints once the form has closed over its saved result.
    bool printAfterClose = false;
    // Asked (Yes/No, "Message") by Print/Save once the result inquiry has been
    // opened in the session; Yes prints without saving.
    std::optional<QString> withoutSavingQuestion;
    // Asked (Yes/No, "Warning") by the form's Cancel; Yes closes without saving.
    QString cancelQuestion = QStringLiteral("Changes will be ignored! Do you wish to exit?");
    // No result is stored without its date. A form whose save checks nothing
    // sends what its date box holds, none included.
    bool resultDateRequired = true;
};

// Which button started a save.
enum class SaveTrigger { Save, Verify, PrintSave };

// The opened request's values that its save sends back, kept at the load.
struct KeptRequest {
    QString examCode, patientType, formType, wardRequestNum;
    // The request's moment, which a box showing its date alone does not hold.
    QDateTime transDate = {};
};

// What a form's boxes hold for the log book's core.
struct SaveBoxes {
    QString hospNum, idNum, requestNum, transDate;
    QVariant resultDate;
    QString doctorId, readerId;
};

class HospitalPanel;

class ResultForm : public OpenedDialog {
    Q_OBJECT
public:
    const FormTraits& traits() const { return traits_; }
    void setLogBookBaseline(std::shared_ptr<LogBookBaseline> baseline) override { baseline_ = std::move(baseline); }

protected:
    ResultForm(const QString& objectName, FormTraits traits, QWidget* parent = nullptr);
    // Fills the form from the opening's members; runs at each opening.
    virtual void Form_Load() = 0;
    // The log-book core and ward values as the form holds them.
    virtual ResultSaveContext saveContext() const = 0;
    // The exam's own row, inside the save's transaction.
    virtual void writeExamRow(platform::db::Connection& c) = 0;
    // What Print/Save prints after a good save.
    virtual void print() = 0;

    // Verify sets the verifier to the current user, Save and Print/Save clear
    // it; then the save, its message (unless the traits keep it for a save
    // that asks for it) and what the traits say follows. A date that its
    // check refuses, an empty request number in the form's save values, or
    // no result date where the traits require one, is refused first, the
    // focus put where the clerk answers. True when the save went through.
    bool runSave(SaveTrigger trigger, bool messageAsked = true);
    // The save's context: the boxes (the hospital, admission and request
    // numbers and the form letter trimmed), the kept request values, the
    // traits' tail and, for the wards, PatIdNum and the admission box as they are.
    ResultSaveContext saveContextOf(const SaveBoxes& boxes, const TailSource& tail = {}) const;
    // The same with the numbers and the date of the hospital panel.
    ResultSaveContext saveContextOf(const HospitalPanel& panel, const QVariant& resultDate, const QString& doctorId,
                                    const QString& readerId, const TailSource& tail = {}) const;
    // The request's header through the log-book service, searched by
    // ShowRecord, its values kept for the save; nullptr when the request is
    // not found there or the form reads its header rows itself.
    clsLogBook* searchRequestHeader();
    // The request's header read from its rows by ShowRecord, its values kept
    // for the save; nothing when the request has no such row.
    std::optional<RequestHeader> loadRequestHeader();
    // The section list's pick; nothing when the list closed without one.
    std::optional<QString> sectionPick() const;
    // The section list's pick appended to the box; false when nothing was picked.
    bool appendSectionPick(QTextEdit& box);
    // The coded list's pick in place of the box's text; false when nothing
    // was picked or the list is not built.
    bool replaceWithCodedPick(QTextEdit& box);
    // The closing question; Yes closes the form.
    void askCancel();
    // Each box takes at most as many characters as its column of the table
    // keeps, as the database declares the table; set as the form opens.
    void limitToColumns(const QString& table, std::initializer_list<std::pair<QLineEdit*, QString>> boxes);
    // Each listed cell of the grid, QPoint(column, row), likewise; a flex
    // grid's cell box takes the narrowest width of its column's cells.
    void limitCellsToColumns(QAbstractItemView& grid, const QString& table, const QVector<std::pair<QPoint, QString>>& cells);
    // Every one-line box and grid cell bound to the study, to its column.
    void limitToColumns(const StudyBinding& study);
    // A technologist's box to what the log book keeps of the technologist.
    void limitToLogBookTechnologist(QLineEdit* box);
    // What this opening's Verify set, for the log-book tail.
    const QString& verifier() const { return verifier_; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    KeptRequest kept_;

private:
    struct ColumnBox {
        QLineEdit* box;
        QString table, column;
    };
    FormTraits traits_;
    QString verifier_;
    // The request's log-book row was there as this opening (or its opener's) began, or this opening saved it.
    bool logBookKnown_ = false;
    std::shared_ptr<LogBookBaseline> baseline_;
    struct ColumnCells {
        QAbstractItemView* grid;
        QString table;
        QVector<std::pair<QPoint, QString>> cells;
    };
    void applyColumnLimits();
    QVector<ColumnBox> columnBoxes_;
    QVector<ColumnCells> columnCells_;
    QVector<const StudyBinding*> columnStudies_;
};

} // namespace results
