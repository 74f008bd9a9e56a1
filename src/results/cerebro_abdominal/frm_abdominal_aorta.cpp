/*
 * Builds the abdominal aorta form on the shared request frame and binds its boxes and duplex grid
 * to the examination's columns. When a request with a record is shown, the shared
 * clsAbdominalAorta instance is searched and its values are put into the bound widgets. Saving
 * goes the other way: the widgets are stored into that instance, which then writes the row on the
 * caller's connection. The bindings on study_ serve both directions, so a box that is not bound
 * there is neither loaded into nor saved by this record.
 */
#include "results/cerebro_abdominal/frm_abdominal_aorta.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/cls_abdominal_aorta.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/log_book_fellow.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_abdominal_aorta.h"
#include "server/exam_tables/numbered_columns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

// Sets up four tail entries, the fellow first and the verifier last with two empty ones between;
// tailSource() supplies the values for them.
FormTraits aortaTraits()
{
    FormTraits t;
    t.tail = {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}};
    t.wardTakesDateOnly = true;
    return t;
}

// The order is tied to the column numbers: site n fills grid row n and owns Duplex n, n + 8 and n
// + 16. The three indented names are the parts of the aorta.
const char* const kSites[8] = {"AORTA",          "     Proximal",          "     Mid",
                               "     Distal",    "COELIAC ARTERY",         "SUPERIOR MESENTERIC A.",
                               "LEFT COMMON ILIAC A.", "RIGHT COMMON ILIAC A."};

} // namespace

frmAbdominalAorta::frmAbdominalAorta(QWidget* parent)
    : FellowRequestForm(QStringLiteral("frmAbdominalAorta"), aortaTraits(), {}, parent),
      study_(server::exam::examAbdominalAortaWriter())
{
    setWindowTitle(QStringLiteral("Abdominal Aorta"));
    using platform::ui::captionLabel;
    using platform::ui::labelledBox;

    auto* request = new QGroupBox(this);
    request->setObjectName(QStringLiteral("fraRequest"));
    auto* grid = new QGridLayout(request);
    txtStudyNum = labelledBox(request, grid, 0, 1, "txtStudyNum", QStringLiteral("Study Num"));
    txtFileNum = labelledBox(request, grid, 0, 3, "txtFileNum", QStringLiteral("File #"));
    addResultDate(request, grid);
    // The buttons search by the name typed, Enter by the code typed, and only
    // a found code moves on; the fellow's name reads in its own order.
    const StaffLookupRule button{StaffLookupRule::Key::NameBox, NameStyle::DrLastCommaFirstMiddle};
    const StaffLookupRule enter{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstLast, true};
    // One rule serves both the fellow's button and Enter, so unlike the other two lines its button
    // searches by the code typed.
    const StaffLookupRule fellowRule{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstMiddleLast};
    addStaffLines(request, grid, button, enter, fellowRule, fellowRule);
    txtPhoneNum = labelledBox(request, grid, 4, 1, "txtPhoneNum", QStringLiteral("Phone #"));
    txtHouseStreet = labelledBox(request, grid, 4, 3, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = labelledBox(request, grid, 4, 5, "txtBarangay", QStringLiteral("Barangay"));
    addZipLine(request, grid, 5);
    txtHeight = labelledBox(request, grid, 6, 1, "txtHeight", QStringLiteral("Height"));
    txtWeight = labelledBox(request, grid, 6, 3, "txtWeight", QStringLiteral("Weight"));
    txtBP = labelledBox(request, grid, 6, 5, "txtBP", QStringLiteral("BP"));
    txtOccupation = labelledBox(request, grid, 7, 1, "txtOccupation", QStringLiteral("Occupation"));
    txtTapeNum = labelledBox(request, grid, 7, 3, "txtTapeNum", QStringLiteral("Tape #"));
    // The boxes sit in the odd columns and share the spare width, while the captions between them
    // keep their own.
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);

    QGroupBox* frameDetails = addDetails();
    // Made without a parent; addTab gives the page to the tab widget, which then owns it.
    auto* page1 = new QWidget;
    auto* first = new QGridLayout(page1);
    txtReason = labelledBox(page1, first, 0, 1, "txtReason", QStringLiteral("Reason For Referral"));
    auto* heading = new QLabel(QStringLiteral("D U P L E X    S C A N   O F   A O R T A"), page1);
    heading->setAlignment(Qt::AlignCenter);
    first->addWidget(heading, 1, 0, 1, 2);
    gdDuplex = new platform::ui::GridEntry(page1);
    gdDuplex->setObjectName(QStringLiteral("gdDuplex"));
    first->addWidget(gdDuplex, 2, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    first->setRowStretch(3, 1);
    SSTab1->addTab(page1, QStringLiteral("&Details"));
    auto* page2 = new QWidget;
    auto* second = new QVBoxLayout(page2);
    second->addWidget(new QLabel(QStringLiteral("DESCRIPTION"), page2));
    txtRemarks = new QPlainTextEdit(page2);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setAccessibleName(QStringLiteral("DESCRIPTION"));
    // Tab moves to the next widget instead of typing a tab character into the text.
    txtRemarks->setTabChangesFocus(true);
    second->addWidget(txtRemarks, 1);
    second->addWidget(new QLabel(QStringLiteral("INTERPRETATION"), page2));
    txtInterpretation = new QTextEdit(page2);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    txtInterpretation->setAccessibleName(QStringLiteral("INTERPRETATION"));
    // Pasted text loses its formatting, so the box holds plain text.
    txtInterpretation->setAcceptRichText(false);
    txtInterpretation->setTabChangesFocus(true);
    second->addWidget(txtInterpretation, 2);
    SSTab1->addTab(page2, QStringLiteral("&Details 2"));

    cmdCoded = platform::ui::namedButton(this, "cmdCoded", QStringLiteral("Coded"));
    addSaveButtons(QStringLiteral("Verify / Save"));
    layOut({request, frameDetails}, {}, {cmdCoded, cmdVerify, cmdSave, cmdPrint, cmdCancel});
    // The grid gets its fixed size here, before fixSize reads the minimum size the form needs.
    SetupExamGrid();
    fixSize(12600, 9900);
    // The picked text goes into the interpretation box only; the description is not touched.
    connect(cmdCoded, &QPushButton::clicked, this, [this] { replaceWithCodedPick(*txtInterpretation); });

    // The request number belongs to the hospital panel of the frame but is saved with the
    // examination, so it is bound along with the form's own boxes.
    study_.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    study_.bind(QStringLiteral("FileNum"), txtFileNum);
    study_.bind(QStringLiteral("ResultDate"), txtResultDate);
    study_.bind(QStringLiteral("ReasonForReferral"), txtReason);
    study_.bind(QStringLiteral("Remarks"), txtRemarks);
    study_.bind(QStringLiteral("StudyNum"), txtStudyNum);
    study_.bind(QStringLiteral("Interpretation"), txtInterpretation);
    // Each column one run down the eight sites: velocities, indices, waveforms.
    study_.bind(CellBlock::byColumn(CellBlock::span(1, 8), CellBlock::span(1, 3)), gdDuplex,
                server::exam::numberedColumns(QStringLiteral("Duplex"), 1, 24));
    // The names paired with the boxes here must be columns of this table, spelled as in the
    // bindings above.
    const QString& table = server::exam::examAbdominalAortaTable().name;
    limitToColumns(table, {{txtFileNum, QStringLiteral("FileNum")},
                           {txtStudyNum, QStringLiteral("StudyNum")},
                           {txtReason, QStringLiteral("ReasonForReferral")}});
}

// Needs gdDuplex to exist already. It sizes the grid to one heading row and eight sites, with the
// site names in a locked first column and three columns to fill in.
void frmAbdominalAorta::SetupExamGrid()
{
    gdDuplex->setRows(9);
    gdDuplex->setCols(4);
    const int widths[4] = {3000, 2000, 2000, 2000};
    for (int c = 0; c < 4; ++c)
        gdDuplex->setColWidth(c, widths[c]);
    gdDuplex->setColLocked(0, true);
    for (int r = 1; r <= 8; ++r)
        gdDuplex->setCellText(r, 0, QLatin1String(kSites[r - 1]));
    gdDuplex->setCellText(0, 1, QStringLiteral("Velocity(m/sec)"));
    gdDuplex->setCellText(0, 2, QStringLiteral("R.I."));
    gdDuplex->setCellText(0, 3, QStringLiteral("Waveform"));
    // Adds the frame on both sides to the real column widths and row heights, so the whole grid
    // fits without scrolling. With a frame of 1 and columns of 200, 133, 133 and 133 the width is
    // 601.
    int width = 2 * gdDuplex->frameWidth(), height = 2 * gdDuplex->frameWidth();
    for (int c = 0; c < 4; ++c)
        width += gdDuplex->columnWidth(c);
    for (int r = 0; r < 9; ++r)
        height += gdDuplex->rowHeight(r);
    gdDuplex->setFixedSize(width, height);
}

// The log's result date goes in first, and the stored record is shown last, so its values win in
// the boxes both of them fill. Without a record to show, the fellow, the technician and the
// examination are left alone.
void frmAbdominalAorta::showRequest(const clsLogBook& log)
{
    txtResultDate->setValue(log.ResultDate);
    if (showRecord_) {
        // The same name style as the fellow's lookup rule, so the name reads alike whether loaded
        // or looked up.
        showStoredFellow(*fellow, requestNum_, NameStyle::DrFirstMiddleLast);
        txtTechnician->setText(log.Technician);
        ShowExamRecord();
    }
}

// On a miss the widgets stay as they are, but the shared record has already been changed by the
// search.
void frmAbdominalAorta::ShowExamRecord()
{
    clsAbdominalAorta& record = clsAbdominalAorta::shared();
    if (record.SearchAbdominalAorta(requestNum_))
        record.showIn(study_);
}

// Every saved member from its box or cell; the history and the physical
// examination stay as the last search left them.
void frmAbdominalAorta::StoreExamRecord() { clsAbdominalAorta::shared().storeFrom(study_); }

// Passes the fellow's code, not the name shown beside it.
TailSource frmAbdominalAorta::tailSource() const { return {fellow->code->text(), QString(), verifier()}; }

// Storing comes directly before saving, so the row written is what the form holds now. If the save
// fails, the shared record still keeps the values just taken from the form.
void frmAbdominalAorta::writeExamRow(platform::db::Connection& c)
{
    StoreExamRecord();
    clsAbdominalAorta::shared().SaveAbdominalAorta(c);
}

ReportChoice frmAbdominalAorta::report() const { return {QStringLiteral("AbdominalAorta2.rpt"), QStringLiteral("Abdominal Aorta Examination")}; }

} // namespace results
