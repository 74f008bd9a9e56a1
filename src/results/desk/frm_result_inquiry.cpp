#include "results/desk/frm_result_inquiry.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/desk/frm_result_inq.h"
#include "session/list_window_helpers.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace results::desk {

using namespace platform::ui;

namespace {

constexpr std::array<int, 2> kPatientWidths{1500, 5100};

// A window placed in twips from the main window's corner.
void placeOverMain(QWidget& window, std::optional<int> leftTwips, std::optional<int> topTwips)
{
    QPoint at(twipsToPixels(leftTwips.value_or(0)), twipsToPixels(topTwips.value_or(0)));
    if (session::MdiMainMenu* main = session::mainMenu())
        at = main->mapToGlobal(at);
    window.move(leftTwips ? at.x() : window.x(), topTwips ? at.y() : window.y());
}

} // namespace

void frmResultInquiry::open(const session::Placement& placement)
{
    frmResultInquiry window(session::mainMenu());
    placeOverMain(window, placement.leftTwips, placement.topTwips);
    showModal(&window);
}

frmResultInquiry::frmResultInquiry(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultInquiry"));
    setWindowTitle(QStringLiteral("List of Patients"));
    auto* form = new QFormLayout;
    cboSearchBy = labelledBox<QComboBox>(this, form, "cboSearchBy", QStringLiteral("Search By"));
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hosp. No.")});
    auto* searchLine = new QHBoxLayout;
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    tlbbtnSearch = new QToolButton(this);
    tlbbtnSearch->setObjectName(QStringLiteral("tlbbtnSearch"));
    tlbbtnSearch->setText(QStringLiteral("Search"));
    tlbbtnSearch->setToolTip(QStringLiteral("Search Patient"));
    tlbbtnSearch->setAccessibleName(QStringLiteral("Search Patient"));
    searchLine->addWidget(txtTextSearch, 1);
    searchLine->addWidget(tlbbtnSearch);
    form->addRow(captionLabel(this, QStringLiteral("Text Search"), txtTextSearch), searchLine);

    mfgrdPatient = session::listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Patients"));
    mfgrdPatient->setFixedRows(1);
    mfgrdPatient->setDataSource({QStringLiteral("Hosp. No."), QStringLiteral("Patient Name")}, {});
    session::setColWidths(*mfgrdPatient, kPatientWidths);

    cmdCashPatient = namedButton(this, "cmdCashPatient", QStringLiteral("C&ash Patients"));
    cmdProcess = namedButton(this, "cmdProcess", QStringLiteral("&Process"));
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    cmdProcess->setEnabled(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Double click the patient's name or click Process button."), this), 1);
    bottom->addLayout(buttonRow({cmdCashPatient, cmdProcess, cmdClose}));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(8400), twipsToPixels(6600));

    txtTextSearch->installEventFilter(this);
    connect(txtTextSearch, &QLineEdit::textChanged, this, [this](const QString& text) { cmdProcess->setEnabled(!text.isEmpty()); });
    connect(cboSearchBy, &QComboBox::activated, this, [this] { txtTextSearch->setFocus(); });
    connect(tlbbtnSearch, &QToolButton::clicked, this, [this] { guarded([this] { Search(false); }); });
    connect(cmdCashPatient, &QPushButton::clicked, this, [this] { guarded([this] { Search(true); }); });
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, [this] {
        if (session::selectWholeRow(*mfgrdPatient, selecting_))
            cmdProcess->setEnabled(true);
    });
    session::chooseOnDoubleClickOrEnter(*mfgrdPatient, this, [this] { guarded([this] { Process(); }); });
    connect(cmdProcess, &QPushButton::clicked, this, [this] { guarded([this] { Process(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmResultInquiry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtTextSearch->setFocus();
}

bool frmResultInquiry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTextSearch && event->type() == QEvent::KeyPress
        && session::searchBoxKey(*txtTextSearch, *static_cast<QKeyEvent*>(event), [this] { platform::ui::guarded([this] { Search(false); }); }, [this] {
               if (mfgrdPatient->isVisible())
                   mfgrdPatient->setFocus();
           }))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmResultInquiry::Search(bool cash)
{
    const QString typed = txtTextSearch->text();
    QVariantList args;
    if (cboSearchBy->currentText() == QLatin1String("Last Name")) {
        const qsizetype comma = typed.indexOf(QLatin1Char(','));
        args = comma < 0 ? QVariantList{QStringLiteral("L"), typed, QString(), QString()}
                         : QVariantList{QStringLiteral("L"), typed.left(comma), typed.mid(comma + 1), QString()};
    } else if (cboSearchBy->currentText() == QLatin1String("Hosp. No.")) {
        args = {QStringLiteral("H"), QString(), QString(), typed};
    } else {
        return;
    }
    const auto rows = session::state().gConnection->call(
        cash ? QStringLiteral("Cardio..sp_Hrtcashgetpatient") : QStringLiteral("Cardio..sp_Hrtgetpatient_WithResult"), args);
    if (rows.empty()) {
        msgBox(QStringLiteral("No patient data."), vbOKOnly, QStringLiteral("Message"));
        txtTextSearch->clear();
        txtTextSearch->setFocus();
        return;
    }
    mfgrdPatient->setDataSource(rows);
    session::setColWidths(*mfgrdPatient, kPatientWidths);
    cashPatient_ = cash;
}

void frmResultInquiry::Process()
{
    FlexGrid& g = *mfgrdPatient;
    g.setCol(0);
    const QString hospNum = g.TextMatrix(g.Row(), 0);
    const QString cash = cashPatient_ ? QStringLiteral("Y") : QStringLiteral("N");
    if (session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtgetpatresult"), {cash, hospNum}).empty()) {
        msgBox(QStringLiteral("No results found."), vbOKOnly, QStringLiteral("Message"));
        return;
    }
    frmResultInq list(session::mainMenu());
    list.setPatHospNum(hospNum);
    list.setCashPatient(cash);
    if (!list.Load())
        return;
    placeOverMain(list, 2120, 700);
    showModal(&list);
}

} // namespace results::desk
