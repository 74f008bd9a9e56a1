#include "results/desk/frm_result_inq.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/desk/cls_heart_viewer.h"
#include "results/framework/result_dispatch.h"
#include "session/list_window_helpers.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>

namespace results::desk {

using namespace platform::ui;

namespace {

QPointer<frmResultInq>& current()
{
    static QPointer<frmResultInq> list;
    return list;
}

// The patient the list last showed, for a list opened again once it was closed.
struct Listed {
    QString hospNum, cash;
};

Listed& lastListed()
{
    static Listed listed;
    return listed;
}

QLineEdit* readOnly(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    auto* box = labelledBox(parent, grid, row, column, name, caption);
    box->setReadOnly(true);
    return box;
}

QToolButton* toolButton(QToolBar* bar, const char* name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

} // namespace

frmResultInq* openResultList() { return current(); }

void reachResultList(ResultInquiryAccess::Action action)
{
    frmResultInq* list = current();
    if (action == ResultInquiryAccess::Action::Close) {
        if (list)
            list->close();
        return;
    }
    if (!list) {
        const Listed& listed = lastListed();
        if (listed.hospNum.isEmpty())
            return;
        list = new frmResultInq(session::mainMenu());
        list->setAttribute(Qt::WA_DeleteOnClose);
        list->setPatHospNum(listed.hospNum);
        list->setCashPatient(listed.cash);
        if (!list->Load()) {
            list->close();
            return;
        }
    }
    list->show();
    list->raise();
    list->activateWindow();
}

frmResultInq::frmResultInq(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultInq"));
    current() = this;
    setWindowTitle(QStringLiteral("List of Results"));
    auto* menuBar = new QMenuBar(this);
    mnuEchoFormat = menuBar->addMenu(QStringLiteral("EchoFormat"));
    mnuEchoFormat->setObjectName(QStringLiteral("mnuEchoFormat"));
    mnuEchoAdult = mnuEchoFormat->addAction(QStringLiteral("EchoAdult"));
    mnuEchoAdult->setObjectName(QStringLiteral("mnuEchoAdult"));
    mnuEchoPedia = mnuEchoFormat->addAction(QStringLiteral("EchoPedia"));
    mnuEchoPedia->setObjectName(QStringLiteral("mnuEchoPedia"));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tlbMenu"));
    tlbView = toolButton(bar, "tlbView", QStringLiteral("View"), QStringLiteral("View Exams"));
    tlbNextPatient = toolButton(bar, "tlbNextPatient", QStringLiteral("Next"), QStringLiteral("Next Patient"));
    tlbViewResult = toolButton(bar, "tlbViewResult", QStringLiteral("Print"), QStringLiteral("Print Result"));

    auto* patient = new QGroupBox(QStringLiteral("Patient's Information"), this);
    auto* grid = new QGridLayout(patient);
    txtHospNum = readOnly(patient, grid, 0, 1, "txtHospNum", QStringLiteral("Hospital No."));
    txtLname = readOnly(patient, grid, 1, 1, "txtLname", QStringLiteral("Family Name "));
    txtFname = readOnly(patient, grid, 2, 1, "txtFname", QStringLiteral("Given Name  "));
    txtMname = readOnly(patient, grid, 3, 1, "txtMname", QStringLiteral("Middle Name "));
    txtAge = readOnly(patient, grid, 1, 3, "txtAge", QStringLiteral("Age"));
    txtSex = readOnly(patient, grid, 2, 3, "txtSex", QStringLiteral("Sex"));
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 1);

    ssdbgrdExams = session::listGrid(this, QStringLiteral("ssdbgrdExams"), QStringLiteral("Results"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(bar);
    layout->addWidget(patient);
    layout->addWidget(ssdbgrdExams, 1);
    resize(twipsToPixels(12600), twipsToPixels(7200));
    FormatExamGrid(1);

    connect(ssdbgrdExams, &FlexGrid::Click, this, [this] { pendingEcho_.reset(); });
    connect(ssdbgrdExams, &FlexGrid::DblClick, this, [this] { guarded([this] { View(); }); });
    connect(tlbView, &QToolButton::clicked, this, [this] { guarded([this] { View(); }); });
    connect(tlbNextPatient, &QToolButton::clicked, this, &QDialog::reject);
    connect(tlbViewResult, &QToolButton::clicked, this, [this] { guarded([this] { sharedHeartViewer().ViewHeartResult(selectedRequest()); }); });
    connect(mnuEchoFormat, &QMenu::aboutToShow, this, [this] { guarded([this] { readEchoFormat(); }); });
    connect(mnuEchoAdult, &QAction::triggered, this, [this] { choose(mnuEchoPedia, QStringLiteral("frmEchoCardiosonogram")); });
    connect(mnuEchoPedia, &QAction::triggered, this, [this] { choose(mnuEchoAdult, QStringLiteral("frmEchoPedia")); });
}

void frmResultInq::FormatExamGrid(int rows)
{
    FlexGrid& g = *ssdbgrdExams;
    g.setCols(5);
    g.setFixedRows(1);
    g.setRows(std::max(rows, 2));
    const std::array<const char*, 5> headings{"", "Trans. No.", "Trans. Date", "Exam", "User ID"};
    const std::array<int, 5> widths{500, 1500, 3000, 5000, 2000};
    for (int c = 0; c < 5; ++c) {
        g.setColAlignment(c, flexAlignLeftCenter);
        g.setTextMatrix(0, c, QLatin1String(headings[c]));
        g.setColWidth(c, widths[c]);
    }
}

bool frmResultInq::Load()
{
    move(0, 0);
    for (QAction* item : {mnuEchoAdult, mnuEchoPedia})
        item->setEnabled(true);
    pendingEcho_.reset();
    auto& s = session::state();
    const auto rows = s.gConnection->call(QStringLiteral("Cardio..sp_hrtgetpatresult"), {cash_, hospNum_});
    if (rows.empty())
        return false;
    lastListed() = {hospNum_, cash_};
    txtLname->setText(rows.first().text(u"last name"));
    txtFname->setText(rows.first().text(u"first name"));
    txtMname->setText(rows.first().text(u"middle name"));
    txtHospNum->setText(hospNum_);
    txtAge->clear();
    txtSex->clear();
    if (cash_ != QLatin1String("Y") && s.gPatientMaster->LoadPatient(hospNum_)) {
        txtAge->setText(s.gPatientMaster->Age);
        txtSex->setText(s.gPatientMaster->Sex);
    }
    FlexGrid& g = *ssdbgrdExams;
    g.setRedraw(false);
    g.setRows(rows.size() + 1);
    for (int n = 1; n <= rows.size(); ++n) {
        const auto row = rows[n - 1];
        g.setTextMatrix(n, 1, row.text(u"Trans. No."));
        g.setTextMatrix(n, 2, gridText(row.value(u"trans. date")));
        g.setTextMatrix(n, 3, row.text(u"exam"));
        g.setTextMatrix(n, 4, row.text(u"user id"));
    }
    g.setRedraw(true);
    return true;
}

QString frmResultInq::selectedRequest()
{
    FlexGrid& g = *ssdbgrdExams;
    g.setRow(g.RowSel());
    g.setCol(1);
    return g.Text();
}

void frmResultInq::readEchoFormat()
{
    const auto rows = session::state().gConnection->query(QStringLiteral("SELECT EchoFormat FROM tbhrtEchoFormat WHERE RequestNum = ?"),
                                                          {ssdbgrdExams->Text().trimmed()});
    if (rows.empty())
        return;
    const QString format = rows.first().text(u"EchoFormat");
    if (format == QLatin1String("0"))
        mnuEchoPedia->setEnabled(false);
    else if (format == QLatin1String("1"))
        mnuEchoAdult->setEnabled(false);
}

void frmResultInq::choose(QAction* other, const QString& formName)
{
    // What this list holds for this patient stays disabled until it closes.
    other->setEnabled(false);
    pendingEcho_ = formName;
}

std::optional<QString> frmResultInq::popUpEchoFormat()
{
    mnuEchoFormat->exec(QCursor::pos());
    return pendingEcho_;
}

void frmResultInq::View()
{
    const QString requestNum = selectedRequest();
    const auto log = session::state().gConnection->query(
        QStringLiteral("SELECT FormType, IdNum, ItemID FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {requestNum});
    if (log.empty()) {
        msgBox(QStringLiteral("No data found."), vbOKOnly, QStringLiteral("Message"));
        return;
    }
    // The letter as stored: "B " is no letter of the table, and a stored
    // result opens with ShowRecord True.
    const auto row = log.first();
    openResultFormFor({.letter = ResultLetter(row.text(u"FormType")),
                       .trimLetter = false,
                       .opening = {std::nullopt, true, hospNum_, row.text(u"IdNum"), requestNum},
                       .examId = row.text(u"ItemID"),
                       .chooseEchoForm = [this] { return popUpEchoFormat(); }});
    pendingEcho_.reset();
}

} // namespace results::desk
