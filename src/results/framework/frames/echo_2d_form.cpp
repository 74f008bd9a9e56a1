/*
 * Builds and runs the 2-D echo result form in three editions: the plain study, the treadmill
 * stress echo and the dobutamine stress echo. One constructor lays out the pages from constant
 * tables and files the result boxes in boxes_ under their object names, through which later code
 * reaches them with box(). Form_Load shows the patient and the request, reads back a stored record
 * and fills in the normal values from the protocol table. On the plain edition a timer then shows
 * or hides the right atrium and the Doppler page by the reader's code. The save buttons check the
 * patient type where the user picks one and go on to runSave.
 */
#include "results/framework/frames/echo_2d_form.h"

#include "platform/core/date_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_2d_echo.h"
#include "server/exam_tables/exam_dobu_echo.h"
#include "server/exam_tables/exam_stress_echo.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <stdexcept>
#include <tuple>

namespace results {

namespace {

// One line of a measurement block. The names are the keys of boxes_, so no two boxes on a form may
// share one. The stem gets "_P" or "_A" added to make the column: "LVIDed" is read from LVIDed_P
// or LVIDed_A.
struct Measurement {
    const char* box;
    const char* caption;
    const char* normal;       // its normal box, nullptr for none
    const char* normalColumn; // the protocol columns' stem, nullptr for none
};

// The "Dimensions" page, block by block, in tab order.
constexpr Measurement kLeftMMode[] = {
    {"txtLVIDed", "LVID (ed)", "txtLVIDed_N", "LVIDed"}, {"txtLVIDes", "LVID (es)", "txtLVIDes_N", "LVIDes"},
    {"txtLVed", "LV Vol (ed)", "txtVoled_N", "LVvolEd"},  {"txtLVes", "LV Vol (es)", "txtVoles_N", "LVvolEs"},
    {"txtFS", "% FS", "txtFS_N", "FS"},                   {"txtEF", "LV%EF", "txtEF_N", "EF"},
    {"txtCardiac", "Cardiac", "txtCardiac_N", "Cardiac"}, {"txtOutput", "Output", "txtOutput_N", "Output"},
};
// showNormals walks this list on the stress editions too, so a line with a column stem must have
// the same normal box in kRightMModeStress; otherwise box() throws there.
constexpr Measurement kRightMMode[] = {
    {"txtAorta", "Aorta (ed)", "txtAorta_N", "AortaEd"}, {"txtLA", "La (es)", "txtLA_N", "LaEs"},
    {"txtRVID", "RVID (ed)", "txtRVID_N", "RVIDed"},     {"txtIVSTed", "IVST (ed)", "txtIVSTed_N", "IVSTed"},
    {"txtIVSTes", "IVST (es)", "txtIVSTes_N", "IVSTes"}, {"txtPLWTed", "PLWT (ed)", "txtPLWTed_N", "PLWTed"},
    {"txtPLWTes", "PLWT (es)", "txtPLWTes_N", "PLWTes"}, {"txtEPSS", "EPSS", "txtEPSS_N", "EPSS"},
    // The table has no normal value for the right atrium: nothing fills Text1.
    {"txtRA", "RA (es)", "Text1", nullptr},
};
// The stress echo's: the right atrium after the right ventricle, always shown.
constexpr Measurement kRightMModeStress[] = {
    {"txtAorta", "Aorta (ed)", "txtAorta_N", "AortaEd"}, {"txtLA", "La (es)", "txtLA_N", "LaEs"},
    {"txtRVID", "RVID (ed)", "txtRVID_N", "RVIDed"},     {"txtRA", "RA (es)", "Text12", nullptr},
    {"txtIVSTed", "IVST (ed)", "txtIVSTed_N", "IVSTed"}, {"txtIVSTes", "IVST (es)", "txtIVSTes_N", "IVSTes"},
    {"txtPLWTed", "PLWT (ed)", "txtPLWTed_N", "PLWTed"}, {"txtPLWTes", "PLWT (es)", "txtPLWTes_N", "PLWTes"},
    {"txtEPSS", "EPSS", "txtEPSS_N", "EPSS"},
};
constexpr Measurement kDoppler[] = {
    {"txtAoVMean", "AoV mean grad (mmHg)", nullptr, nullptr},     {"txtAoVOrifice", "AoV orifice (sq cm)", nullptr, nullptr},
    {"txtMvMean", "MV mean grad (mmHg)", nullptr, nullptr},       {"txtMvOrifice", "MV orifice (sq cm)", nullptr, nullptr},
    {"txtPlanimetry", "Planimetry", nullptr, nullptr},            {"txtPHT", "PHT", nullptr, nullptr},
    {"txtRvSystolic", "RV systolic press(mmHg)", nullptr, nullptr}, {"txtPaDiastolic", "PA diastolic press(mmHg)", nullptr, nullptr},
    {"txtHeartRate", "Heart Rate (/min)", nullptr, nullptr},
};

// The studies performed, two rows of three; the stress echo tabs through
// them in their captions' order down the two columns.
constexpr std::pair<const char*, const char*> kStudies[] = {
    {"txtStudies", "Studies Performed"}, {"txtColor", "Color Doppler"}, {"txtStress", "Stress"},
    {"txtMode", "2-D/M Mode Echo"},      {"txtContrast", "Contrast"},   {"txtTrans", "Transesophageal"},
};

// In the grid of three across this goes down one column and then on to the next: txtStudies at row
// 0, txtMode under it at row 1, then txtColor beside txtStudies. A name must also stand in
// kStudies, or box() throws.
constexpr const char* kStudiesTabOrder[] = {"txtStudies", "txtMode", "txtColor", "txtContrast", "txtStress", "txtTrans"};

// The stress study's entries on the "Doppler" page.
constexpr std::pair<const char*, const char*> kStressBoxes[] = {
    {"txtBSA", "BSA"}, {"txtBMI", "BMI"}, {"txtHR", "HR"}, {"txtBP", "BP"}, {"txtStudyQuality", "Study Quality"}, {"txtECG", "ECG"},
};

// Entry 0 is the caption of the corner cell; entries 1 to 4 head the grid columns of the same
// number.
const char* const kValves[] = {"Doppler", "Mitral", "Tricuspid", "Aortic", "Pulmonic"};
const char* const kDopplerRows[] = {"Peak Vel (m/sec)", "Peak Grad (mmHg)", "Regurg Fraction (%)", "Deceleration Time", "IVRT"};

QLineEdit* locked(QLineEdit* box)
{
    box->setReadOnly(true);
    return box;
}

// Tab leaves the box instead of typing a tab character into it, which keeps the page usable from
// the keyboard.
QPlainTextEdit* multiLine(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setTabChangesFocus(true);
    box->setFixedHeight(platform::ui::twipsToPixels(480));
    return box;
}

// Looks in the plain 2-D table whatever the edition of the form, so a stress echo asks here about
// the other study of the same request. The table and key names are built into the text, while the
// request number is trimmed and bound as a parameter.
bool hasStored2dEcho(const QString& requestNum)
{
    const server::exam::Table& table = server::exam::echo2dTable();
    return !session::state()
                .gConnection->query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table.name, table.key), {requestNum.trimmed()})
                .empty();
}

} // namespace

// The order of the steps matters: box() finds a name only after the block that makes it has run,
// so the label search, the tab chain and the key filters come after the pages.
Echo2dForm::Echo2dForm(const QString& objectName, const QString& caption, FormTraits traits, Echo2dEdition edition, QWidget* parent)
    : ResultForm(objectName, std::move(traits), parent), Echo2dHeader(this), edition_(edition)
{
    // The treadmill edition is the case where stress is true and dobutamine is false.
    const bool stress = edition != Echo2dEdition::TwoD;
    const bool dobutamine = edition == Echo2dEdition::DobutamineStress;
    const std::span<const Measurement> rightMMode = stress ? std::span<const Measurement>(kRightMModeStress)
                                                           : std::span<const Measurement>(kRightMMode);
    using platform::ui::captionLabel;
    using platform::ui::labelledBox;
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    QGroupBox* exam = fraExam;
    QGridLayout* g = examGrid;
    txtFileNum = labelledBox(exam, g, 1, 1, "txtFileNum", QStringLiteral("File No."));
    txtTapeNum = labelledBox(exam, g, 1, 3, "txtTapeNum", QStringLiteral("Tape No."));
    txtHeight = labelledBox(exam, g, 1, 5, "txtHeight", QStringLiteral("Height"));
    txtWeight = labelledBox(exam, g, 1, 7, "txtWeight", QStringLiteral("Weight"));
    if (stress) {
        if (dobutamine)
            txtPrevious = labelledBox(exam, g, 2, 1, "txtPrevious", QStringLiteral("Previuos Study"));
        else
            txtStudy = labelledBox(exam, g, 2, 1, "txtStudy", QStringLiteral("Study No."));
        // The stress editions hide the combo box but still need it: showNormals reads the patient
        // type from it, and Form_Load gives it the single entry "ADULT".
        cmbType = new QComboBox(exam);
        cmbType->setObjectName(QStringLiteral("cmbType"));
        cmbType->hide();
    } else {
        cmbType = labelledBox<QComboBox>(exam, g, 2, 1, "cmbType", QStringLiteral("Patient Type"));
    }
    addAddress(2);
    addStaff(4);

    auto* clinical = new QGroupBox(QStringLiteral("Clinical Information"), this);
    clinical->setObjectName(QStringLiteral("Picture1"));
    auto* clinicalLayout = new QVBoxLayout(clinical);
    rtfClinical = new platform::ui::RichTextBox(clinical);
    rtfClinical->setObjectName(QStringLiteral("rtfClinical"));
    rtfClinical->setAccessibleName(QStringLiteral("Clinical Information"));
    rtfClinical->setTabChangesFocus(true);
    rtfClinical->setFixedHeight(platform::ui::twipsToPixels(900));
    clinicalLayout->addWidget(rtfClinical);

    SSTab1 = new platform::ui::TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* dimensions = new QWidget;
    auto* dimsPage = new QVBoxLayout(dimensions);
    auto* dims = new QHBoxLayout;
    dimsPage->addLayout(dims);
    // Two palettes tell the boxes apart: results take the tooltip colours, normal values navy text
    // on the button colour.
    QPalette info = palette();
    info.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, palette().color(QPalette::ToolTipText));
    QPalette normal = palette();
    normal.setColor(QPalette::Base, palette().color(QPalette::Button));
    normal.setColor(QPalette::Text, QColor(0, 0, 128));
    // Makes one framed block: headings in row 0, then a row for each measurement with its result
    // in column 1 and, where it has one, its normal value in column 2. Both boxes are entered in
    // boxes_ here.
    const auto block = [&](std::span<const Measurement> rows, const char* heading, const char* resultHeading, bool normals) {
        auto* frame = new QGroupBox(dimensions);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(QLatin1String(heading), frame), 0, 0);
        grid->addWidget(new QLabel(QLatin1String(resultHeading), frame), 0, 1);
        if (normals)
            grid->addWidget(new QLabel(QStringLiteral("Normal Values (cm)"), frame), 0, 2);
        int r = 1;
        for (const Measurement& m : rows) {
            QLineEdit* result = labelledBox(frame, grid, r, 1, m.box, QLatin1String(m.caption));
            result->setPalette(info);
            result->setMinimumWidth(platform::ui::twipsToPixels(1000));
            platform::ui::enterMovesOn(*result);
            boxes_.insert(QLatin1String(m.box), result);
            if (m.normal) {
                auto* n = locked(new QLineEdit(frame));
                n->setObjectName(QLatin1String(m.normal));
                n->setAccessibleName(QLatin1String(m.caption) + QStringLiteral(" normal value"));
                n->setPalette(normal);
                // Normal values are for reading, so Tab passes them by.
                n->setFocusPolicy(Qt::ClickFocus);
                grid->addWidget(n, r, 2);
                boxes_.insert(QLatin1String(m.normal), n);
            }
            ++r;
        }
        // The empty row after the last one takes the spare height, which keeps a short block's
        // lines together at the top. The eight lines of kLeftMMode fill rows 1 to 8 and row 9
        // stretches.
        grid->setRowStretch(r, 1);
        dims->addWidget(frame);
    };
    block(kLeftMMode, "  M-Mode", "    Result", true);
    block(rightMMode, "  M-Mode", "    Result", true);
    block(kDoppler, "            Doppler", "   Result", false);
    // labelledBox hands back the box and not its label, so the label is found by its buddy. Both
    // right-hand lists hold txtRA; a list without it would make box() throw here.
    lblRA = nullptr;
    for (auto* label : dimensions->findChildren<QLabel*>())
        if (label->buddy() == box(QStringLiteral("txtRA")))
            lblRA = label;
    lblRA->setObjectName(QStringLiteral("lblRA"));
    SSTab1->addTab(dimensions, QStringLiteral("Dimensions"));

    QWidget* findings = stress ? nullptr : new QWidget;
    // On the plain edition the studies stand on the "Findings" page itself; on the stress editions
    // they get a frame of their own under the measurements.
    auto* studiesFrame = stress ? new QGroupBox(dimensions) : findings;
    auto* fl = new QGridLayout(studiesFrame);
    for (int i = 0; i < int(std::size(kStudies)); ++i) {
        // Three boxes to a row, with the even columns left for the captions: entry 4 goes to row
        // 1, column 3.
        QLineEdit* study = labelledBox(studiesFrame, fl, i / 3, 1 + 2 * (i % 3), kStudies[i].first, QLatin1String(kStudies[i].second));
        boxes_.insert(QLatin1String(kStudies[i].first), study);
    }
    // It stays null on the stress editions, which have no findings page, so showNormals must not
    // be asked for findings there.
    rtfFindings = nullptr;
    if (stress) {
        dimsPage->addWidget(studiesFrame);
        for (const char* name : kStudiesTabOrder)
            platform::ui::enterMovesOn(*box(QLatin1String(name)));
    } else {
        rtfFindings = new platform::ui::RichTextBox(findings);
        rtfFindings->setObjectName(QStringLiteral("rtfFindings"));
        rtfFindings->setTabChangesFocus(true);
        fl->addWidget(captionLabel(findings, QStringLiteral("FINDINGS"), rtfFindings), 2, 0, 1, 6);
        fl->addWidget(rtfFindings, 3, 0, 1, 6);
        fl->setRowStretch(3, 1);
        SSTab1->addTab(findings, QStringLiteral("Findings"));
    }

    auto* dopplerPage = new QWidget;
    auto* dl = new QVBoxLayout(dopplerPage);
    if (dobutamine) {
        auto* entries = new QGridLayout;
        for (int i = 0; i < int(std::size(kStressBoxes)); ++i)
            boxes_.insert(QLatin1String(kStressBoxes[i].first),
                          labelledBox(dopplerPage, entries, i / 3, 1 + 2 * (i % 3), kStressBoxes[i].first, QLatin1String(kStressBoxes[i].second)));
        // The six entries above fill rows 0 and 1, so the text boxes start at row 2.
        int r = 2;
        // Each tuple carries the address of a member, so one loop both makes the box and stores it
        // in its field.
        for (auto [target, name, caption] : {std::tuple{&txtIndication, "txtIndication", "Clinical Indication"},
                                             std::tuple{&txtSummary, "txtSummary", "Clinical Summary"},
                                             std::tuple{&txtProcedurePerformed, "txtProcedurePerformed", "Procedure Performed"},
                                             std::tuple{&txtTermination, "txtTermination", "Reason for Termination"},
                                             std::tuple{&txtMedications, "txtMedications", "Medications"}}) {
            *target = multiLine(dopplerPage, name, QLatin1String(caption));
            entries->addWidget(captionLabel(dopplerPage, QLatin1String(caption), *target), r, 0);
            entries->addWidget(*target, r, 1, 1, 5);
            ++r;
        }
        dl->addLayout(entries);
    }
    flxDoppler = new platform::ui::FlexGrid(dopplerPage);
    flxDoppler->setObjectName(stress ? QStringLiteral("flxDobu") : QStringLiteral("flxDoppler"));
    if (dobutamine) // its six rows whole under the stress entries
        flxDoppler->setMinimumHeight(6 * (flxDoppler->fontMetrics().height() + 10));
    flxDoppler->setAccessibleName(QStringLiteral("Doppler"));
    platform::ui::CellEditorPolicy cellPolicy;
    // Only the treadmill edition reopens the cell on Escape; the other two keep the policy's
    // default.
    if (edition == Echo2dEdition::TreadmillStress)
        cellPolicy.escape = platform::ui::EscapeAction::Reopen;
    txtEntry = echoCellEditor(flxDoppler, cellPolicy, QStringLiteral("Doppler cell"));
    dl->addWidget(flxDoppler);
    // On the plain edition this is the third page, index 2, and ShowRaAndDoppler hides it by that
    // number. A page put in before it would need that number changed.
    SSTab1->addTab(dopplerPage, QStringLiteral("Doppler"));
    if (dobutamine) {
        auto* interpretation = new QWidget;
        auto* il = new QVBoxLayout(interpretation);
        for (auto [target, name, caption] : {std::tuple{&rtfInterpretation, "rtfInterpretation", "INTERPRETATION"},
                                             std::tuple{&rtfConclusion, "rtfConclusion", "CONCLUSION"}}) {
            *target = new platform::ui::RichTextBox(interpretation);
            (*target)->setObjectName(QLatin1String(name));
            (*target)->setTabChangesFocus(true);
            il->addWidget(captionLabel(interpretation, QLatin1String(caption), *target));
            il->addWidget(*target, 1);
        }
        SSTab1->addTab(interpretation, QStringLiteral("Interpretation"));
    }

    layOut(this, clinical, SSTab1);

    // Tab walks the measurements in their captions' order across the three
    // blocks, on the stress echo first of all and on into the studies.
    QWidget* previous = nullptr;
    // The first call only remembers its box; each later call links the box before it to the new
    // one. The list in use decides the place of txtRA: after txtRVID on a stress echo, after
    // txtEPSS on the plain edition.
    const auto chain = [&](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (std::span<const Measurement> rows : {std::span<const Measurement>(kLeftMMode), rightMMode, std::span<const Measurement>(kDoppler)})
        for (const Measurement& m : rows)
            chain(box(QLatin1String(m.box)));
    if (stress) {
        for (const char* name : kStudiesTabOrder)
            chain(box(QLatin1String(name)));
    }

    platform::ui::mapTypedKeys(*rtfClinical, &session::ReplaceApostrophe);
    Timer1 = nullptr;
    // Both rtfFindings and the timer belong to the plain edition. The timer is made here but
    // started by Form_Load.
    if (!stress) {
        for (QWidget* typed : std::initializer_list<QWidget*>{rtfFindings, box(QStringLiteral("txtStudies"))})
            platform::ui::mapTypedKeys(*typed, &session::ReplaceApostrophe);
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(1000);
        connect(Timer1, &QTimer::timeout, this, [this] { ShowRaAndDoppler(); });
    }
    // QComboBox sends activated for a choice by the user and not for a change by code, so filling
    // the list in Form_Load does not run cmbType_Click.
    connect(cmbType, &QComboBox::activated, this, [this] { platform::ui::guarded([this] { cmbType_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
    // Each edition has a table of its own, and the limits on the boxes and grid cells below are
    // taken from its columns.
    const QString table = dobutamine ? server::exam::dobuEchoTable().name
                          : stress   ? server::exam::stressEchoTable().name
                                     : server::exam::echo2dTable().name;
    limitToColumns(table, {{txtFileNum, "FileNum"}, {txtTapeNum, "TapeNum"}, {txtHeight, "Height"}, {txtWeight, "Weight"}});
    if (txtStudy)
        limitToColumns(table, {{txtStudy, "Study"}});
    if (txtPrevious)
        limitToColumns(table, {{txtPrevious, "Previous"}});
    // Every edition keeps the grid down the valves' columns, Doppler1 to Doppler20.
    QVector<std::pair<QPoint, QString>> doppler;
    // Five numbers go down a valve's column before the next begins, and the point holds (column,
    // row). Doppler1 is (1, 1), Doppler7 is (2, 2), the tricuspid peak gradient, and Doppler20 is
    // (4, 5).
    for (int n = 1; n <= 20; ++n)
        doppler.append({QPoint((n - 1) / 5 + 1, (n - 1) % 5 + 1), QStringLiteral("Doppler%1").arg(n)});
    limitCellsToColumns(*flxDoppler, table, doppler);
}

// A name that is not in boxes_ throws at once, so a slip in one of the tables shows up here and
// not later as a null pointer.
QLineEdit* Echo2dForm::box(const QString& name) const
{
    QLineEdit* found = boxes_.value(name);
    if (!found)
        throw std::logic_error(("The 2-D echo form has no box " + name).toStdString());
    return found;
}

// The grid is set up before RecordToForm, because InitDopplerGrid empties its cells and would wipe
// a stored record. Everything after the stress branch is for the plain edition.
void Echo2dForm::Form_Load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    txtTechnician->showCurrentUser();
    txtExamName->setText(windowTitle());
    fillCivilStatus();
    // Without this a second opening would add the patient types again.
    cmbType->clear();
    const bool stress = edition_ != Echo2dEdition::TwoD;
    if (stress) {
        cmbType->addItem(QStringLiteral("ADULT"));
    } else {
        cmbType->addItems({QStringLiteral("PEDIA"), QStringLiteral("ADULT")});
        // An empty combo box selects the first item it is given, so the choice is taken back. The
        // type stays blank until it is set, and cmdSave_Click and cmdPrint_Click ask for it.
        cmbType->setCurrentIndex(-1);
    }
    InitDopplerGrid();
    showPatient(hospNum_, idNum_, traits().patient);
    showRequest(loadRequestHeader(), requestNum_);
    if (showRecord_) {
        RecordToForm();
        // This comes after the record because it reads kept_.formType, and it asks for no
        // findings, so the stored text stays.
        LoadFormTypeNormals();
    }
    if (stress) {
        LoadNormalValues();
        box(QStringLiteral("txtLVIDed"))->setFocus();
        // The stress editions must stop here: they have no timer, and their normal box beside the
        // right atrium is called Text12, so asking for Text1 would throw.
        return;
    }
    const auto setting = session::state().gConnection->query(QStringLiteral("SELECT DopplerReaderCode FROM Cardio..tbHospitalInfo"));
    // Without a settings row the code is empty, and ShowRaAndDoppler then hides the page whoever
    // the reader is.
    dopplerReader_ = setting.empty() ? QString() : setting.first().text(0);
    // Shown until the first tick, a second after the opening.
    for (QWidget* w : std::initializer_list<QWidget*>{lblRA, box(QStringLiteral("txtRA")), box(QStringLiteral("Text1"))})
        w->setVisible(true);
    SSTab1->setTabVisible(2, true);
    Timer1->start();
}

// A hidden form has no use for the ticks; Form_Load starts the timer again at the next opening.
// The stress editions have no timer, hence the test.
void Echo2dForm::hideEvent(QHideEvent* event)
{
    if (Timer1)
        Timer1->stop();
    ResultForm::hideEvent(event);
}

// Makes one caption row over five measurements and one caption column beside four valves, then
// empties the twenty cells between them. Those cells are the ones the constructor ties to Doppler1
// to Doppler20.
void Echo2dForm::InitDopplerGrid()
{
    flxDoppler->setCols(5);
    flxDoppler->setRows(6);
    flxDoppler->setFixedRows(1);
    flxDoppler->setFixedCols(1);
    // Wide enough for its longest caption in the workstation's font.
    int captions = 0;
    for (const char* caption : kDopplerRows)
        captions = std::max(captions, flxDoppler->fontMetrics().horizontalAdvance(QLatin1String(caption)) + 12);
    // Column widths are in twips while font metrics are in pixels, hence the conversion. The
    // column is at least 1800 twips, an inch and a quarter, and wider when a caption with its 12
    // pixels of margin needs it.
    flxDoppler->setColWidth(0, std::max(1800, platform::ui::pixelsToTwips(captions)));
    for (int c = 1; c <= 4; ++c)
        flxDoppler->setColWidth(c, 2200);
    for (int c = 0; c <= 4; ++c)
        flxDoppler->setTextMatrix(0, c, QLatin1String(kValves[c]));
    for (int r = 1; r <= 5; ++r) {
        flxDoppler->setTextMatrix(r, 0, QLatin1String(kDopplerRows[r - 1]));
        for (int c = 1; c <= 4; ++c)
            flxDoppler->setTextMatrix(r, c, QString());
    }
    flxDoppler->setCurrentCell(1, 1);
}

// Fills the normal boxes from the first protocol row with this form code and returns false,
// changing nothing, when there is none. A type other than "PEDIA", a blank one included, reads the
// adult columns. For a child the stem "LVIDed" is read from LVIDed_P into txtLVIDed_N.
// withFindings may be true only on the plain edition, where rtfFindings exists.
bool Echo2dForm::showNormals(const QString& formCode, bool withFindings)
{
    const auto rows =
        session::state().gConnection->query(QStringLiteral("SELECT * FROM Build_File..tbCoHsProtocol WHERE FormCode = ?"), {formCode});
    if (rows.empty())
        return false;
    const auto row = rows.first();
    const bool pedia = cmbType->currentText() == QLatin1String("PEDIA");
    const QString suffix = pedia ? QStringLiteral("_P") : QStringLiteral("_A");
    // This replaces the whole text, so callers ask for it only while there is no stored study to
    // lose.
    if (withFindings)
        rtfFindings->setPlainText(row.text(pedia ? u"FindingsPedia" : u"FindingsAdult"));
    for (std::span<const Measurement> block : {std::span<const Measurement>(kLeftMMode), std::span<const Measurement>(kRightMMode)})
        for (const Measurement& m : block)
            if (m.normalColumn)
                box(QLatin1String(m.normal))->setText(row.text(QLatin1String(m.normalColumn) + suffix));
    return true;
}

// A new choice of type brings the matching normal values. The standard findings text comes with
// them only while the request has no stored 2-D echo, so findings already saved are not
// overwritten.
void Echo2dForm::cmbType_Click()
{
    showNormals(QStringLiteral("A"), !hasStored2dEcho(hospital->txtRequestNum->text()));
}

void Echo2dForm::LoadFormTypeNormals() { showNormals(kept_.formType, false); }

void Echo2dForm::LoadNormalValues()
{
    // A request with a stored 2-D echo asks for the row without a letter,
    // which the catalogue does not normally hold: the boxes then stay as they are.
    showNormals(hasStored2dEcho(hospital->txtRequestNum->text()) ? QStringLiteral("") : QStringLiteral("A"), false);
}

// Runs at each tick and compares the reader's code as it stands now, so a change of reader takes
// effect within about a second. The boxes are only hidden and keep their contents.
void Echo2dForm::ShowRaAndDoppler()
{
    // With no Doppler reader configured nobody's code matches, not even an empty one.
    const bool shown = !dopplerReader_.isEmpty() && reader->code->text() == dopplerReader_;
    for (QWidget* w : std::initializer_list<QWidget*>{lblRA, box(QStringLiteral("txtRA")), box(QStringLiteral("Text1"))})
        w->setVisible(shown);
    SSTab1->setTabVisible(2, shown);
}

// The type is asked for on the plain edition alone, as the stress editions hide the combo box and
// the user could not answer.
void Echo2dForm::cmdSave_Click()
{
    if (edition_ == Echo2dEdition::TwoD && cmbType->currentText().isEmpty()) {
        platform::ui::msgBox(QStringLiteral("Please enter patient type."), platform::ui::vbOKOnly);
        return;
    }
    runSave(SaveTrigger::Save);
}

// Makes the same check as cmdSave_Click, so a result without a patient type is neither saved nor
// printed from here.
void Echo2dForm::cmdPrint_Click()
{
    if (edition_ == Echo2dEdition::TwoD && cmbType->currentText().isEmpty()) {
        platform::ui::msgBox(QStringLiteral("Please enter patient type."), platform::ui::vbOKOnly);
        return;
    }
    runSave(SaveTrigger::PrintSave);
}

// The codes are read from the boxes at the moment of the call, so the save takes what the user
// sees and not what was loaded.
ResultSaveContext Echo2dForm::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), doctor->code->text(), reader->code->text());
}

} // namespace results
