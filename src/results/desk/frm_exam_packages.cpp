/*
 * Shows the exams of one package for a patient's request and opens the result form that fits the
 * exam chosen. Form_Load fills the patient panels and the grid and keeps the number of exams,
 * which cmdSelect_Click relies on to tell real rows from an empty grid. On selection the request
 * is looked up in the log book or, if it has no result yet, in the master table, and the exam's
 * form letter decides which form receives it.
 */
#include "results/desk/frm_exam_packages.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_parts.h"
#include "session/list_window_helpers.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;

namespace {
// Column 0 is the fixed one, so the four data columns are 1 to 4 and FormType is the last. It has
// to match the heading order in InitPackageGrid.
constexpr int kLetterColumn = 4;
} // namespace

frmExamPackages::frmExamPackages() : ResultChooser(QStringLiteral("frmExamPackages"), QStringLiteral("Heart Exam Package"))
{
    hospital = new HospitalPanel(this);
    patient = new PatientPanel(this);
    gridPackage = new FlexGrid(this);
    gridPackage->setObjectName(QStringLiteral("gridPackage"));
    gridPackage->setAccessibleName(QStringLiteral("Exams of the package"));
    cmdSelect = namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hospital);
    layout->addWidget(patient);
    layout->addWidget(gridPackage, 1);
    layout->addLayout(buttonRow({cmdSelect, cmdCancel}));
    resize(twipsToPixels(8400), twipsToPixels(7000));
    connect(cmdSelect, &QPushButton::clicked, this, &frmExamPackages::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The flag is local, so each cell change starts with it false and nothing carries over from
    // the last one.
    connect(gridPackage, &FlexGrid::EnterCell, this, [this] {
        bool busy = false;
        session::selectWholeRow(*gridPackage, busy);
    });
}

// Sets up headings without rows. Five columns are the fixed one plus the four named here, and
// widths needs an entry for each.
void frmExamPackages::InitPackageGrid()
{
    gridPackage->setDataSource(QStringList{QStringLiteral("PackageID"), QStringLiteral("ExamID"), QStringLiteral("Exam"), QStringLiteral("FormType")},
                               {});
    gridPackage->setFixedCols(1);
    gridPackage->setCols(5);
    constexpr int widths[] = {300, 1000, 1000, 4000, 1000};
    for (int c = 0; c < 5; ++c)
        gridPackage->setColWidth(c, widths[c]);
}

// The grid is reset first, so a package with no exams shows bare headings and not the rows of an
// earlier opening.
void frmExamPackages::Form_Load()
{
    InitPackageGrid();
    PatientRules rules;
    rules.cashZipLookUp = false;
    PatientHeader h = loadPatientHeader(hospNum_, idNum_, rules);
    hospital->show(h);
    patient->show(h);
    hospital->txtRequestNum->setText(requestNum_);
    exams_ = 0;
    if (auto exams = sharedLogBook().ShowExamPackage(examId_)) {
        // The count has to be taken before the next line moves the list into the grid.
        exams_ = exams->size();
        gridPackage->setDataSource(std::move(*exams));
        gridPackage->setColWidth(0, 300);
    }
}

void frmExamPackages::cmdSelect_Click()
{
    guarded([this] {
        // A package without exams has nothing to open.
        const int row = gridPackage->Row();
        // Rejects headings and positions past the end, as well as an empty package, before a cell
        // is read.
        if (exams_ == 0 || row < gridPackage->FixedRows() || row >= gridPackage->Rows())
            return;
        const PackageLetter letter(gridPackage->TextMatrix(row, kLetterColumn));
        const QString request = requestNum_;
        clsLogBook& logBook = sharedLogBook();
        const bool stored = logBook.SearchHeartLogBook(request);
        auto& c = *session::state().gConnection;
        // A stored result is found by request number alone. Without one, the master row counts
        // only while its RequestStatus is 'X'; any other status ends in the "No data found."
        // message.
        const auto rows = stored ? c.query(QStringLiteral("SELECT HospNum, IdNum, RequestNum FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {request})
                                 : c.query(QStringLiteral("SELECT HospNum, IdNum, RequestNum FROM Cardio..tbHrtMaster WHERE RequestNum = ? "
                                                          "AND RequestStatus = 'X'"),
                                           {request});
        if (rows.empty()) {
            msgBox(QStringLiteral("No data found."), vbOKOnly, QStringLiteral("Message"));
            return;
        }
        const Choice choice = choosePackageForm(letter);
        const auto r = rows.first();
        // Carries the stored flag along with the identifiers, which are trimmed and taken from the
        // row just read, not from the dialog's own fields.
        const Opening opening{std::nullopt, stored, r.text(u"HospNum").trimmed(), r.text(u"IdNum").trimmed(), r.text(u"RequestNum").trimmed()};
        // The free-text form is opened by request number alone, while other forms get the full
        // opening. A letter that maps to neither gives a notice, and the chooser stays usable.
        switch (choice.target) {
        case Target::Form: openOrNotice(ResultForms::make(choice.form), opening); break;
        case Target::FreeText: openFreeText(request); break;
        default: msgBox(QStringLiteral("No form available for this result."), vbInformation); break;
        }
    });
}

} // namespace results::desk
