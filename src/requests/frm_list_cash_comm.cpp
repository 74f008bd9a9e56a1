#include "requests/frm_list_cash_comm.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_list_patient.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

using namespace platform::ui;
using platform::db::DbError;
using session::state;

namespace {

const QString kMessage = QStringLiteral("Message");
constexpr int kWidths[] = {1500, 4500, 4000, 2000, 1500, 1200, 1000};
constexpr int kPatientName = 1;
constexpr int kOrNum = 4;
constexpr int kAmount = 5;

void showError(const DbError& e) { msgBox(QStringLiteral("ERROR : ") + e.description(), vbCritical, kMessage); }

QPointer<frmListCashComm>& shared()
{
    static QPointer<frmListCashComm> window;
    return window;
}

} // namespace

frmListCashComm* frmListCashComm::current() { return shared(); }

void frmListCashComm::open()
{
    frmListCashComm* w = shared();
    if (!w) {
        w = new frmListCashComm;
        session::adoptAsChild(w);
        shared() = w;
        w->frame()->move(0, 0);
        w->Search();
    }
    session::bringForward(w);
}

frmListCashComm::frmListCashComm() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmListCashComm"));
    setWindowTitle(QStringLiteral("List of Cash Patients"));

    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    auto* nameLabel = new QLabel(QStringLiteral("Name of Patient"), this);
    nameLabel->setBuddy(txtTextSearch);
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdSearch = button("cmdSearch", QStringLiteral("..."));
    cmdSearch->setAccessibleName(QStringLiteral("Search"));
    mfgrdPatient = new FlexGrid(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient->setAccessibleName(QStringLiteral("Paid assessments"));
    mfgrdPatient->setFixedCols(0);
    cmdChoose = button("cmdChoose", QStringLiteral("&Choose"));
    cmdChoose->setEnabled(false);
    cmdCancel = button("cmdCancel", QStringLiteral("C&ancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(txtTextSearch, 1);
    top->addWidget(cmdSearch);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Double click patient or Click button to choose."), this));
    bottom->addStretch();
    bottom->addWidget(cmdChoose);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(12000), twipsToPixels(5500));

    txtTextSearch->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmListCashComm::Search);
    connect(cmdChoose, &QPushButton::clicked, this, &frmListCashComm::cmdChoose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmListCashComm::cmdCancel_Click);
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, &frmListCashComm::mfgrdPatient_EnterCell);
    connect(mfgrdPatient, &FlexGrid::DblClick, this, &frmListCashComm::cmdChoose_Click);
    connect(mfgrdPatient, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13)
            cmdChoose_Click();
    });
}

QWidget* frmListCashComm::frame() { return session::frameOf(this); }

void frmListCashComm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (txtTextSearch->isVisible())
        txtTextSearch->setFocus();
}

void frmListCashComm::Search()
{
    frame()->move(0, 0);
    platform::db::Rows rows;
    try {
        rows = state().gConnection->call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {txtTextSearch->text()});
    } catch (const DbError& e) {
        showError(e);
        return;
    }
    if (rows.empty()) {
        msgBox(QStringLiteral("No data to process."), vbOKOnly, kMessage);
        return;
    }
    mfgrdPatient->setDataSource(std::move(rows));
    mfgrdPatient->setRedraw(true);
    for (int c = 0; c < int(std::size(kWidths)) && c < mfgrdPatient->Cols(); ++c)
        mfgrdPatient->setColWidth(c, kWidths[c]);
}

void frmListCashComm::mfgrdPatient_EnterCell()
{
    if (selecting_)
        return;
    selecting_ = true;
    mfgrdPatient->setCol(0);
    mfgrdPatient->setColSel(mfgrdPatient->Cols() - 1);
    selecting_ = false;
    cmdChoose->setEnabled(true);
}

void frmListCashComm::cmdChoose_Click()
{
    const int row = mfgrdPatient->Row();
    const QString orNum = mfgrdPatient->TextMatrix(row, kOrNum);
    bool isNumber = false;
    const double amount = mfgrdPatient->TextMatrix(row, kAmount).trimmed().toDouble(&isNumber);
    // An empty grid has no receipt to pass on.
    if (!isNumber || orNum.trimmed().isEmpty())
        return;
    const QString name = mfgrdPatient->TextMatrix(row, kPatientName);

    frmListPatient& list = frmListPatient::instance();
    list.setCashOrNum(orNum);
    list.setCashPrice(amount);
    list.cboPatientType->setCurrentIndex(2);
    list.cboPatientType->setEnabled(false);
    list.cboSearchBy->setCurrentIndex(0);
    list.cboSearchBy->setEnabled(true);
    list.cmdAddCashPatient->setVisible(true);
    list.txtTextSearch->setText(name);
    list.Show(false);
    unload();
}

void frmListCashComm::cmdCancel_Click() { unload(); }

void frmListCashComm::unload() { frame()->close(); }

bool frmListCashComm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtTextSearch || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Search(); return true;
    case Qt::Key_Down:
        if (mfgrdPatient->isVisible())
            mfgrdPatient->setFocus();
        return true;
    default: break;
    }
    const QString text = key->text();
    const auto& keys = state().gKeyPress;
    if (keys && text.size() == 1 && text[0].isPrint()) {
        txtTextSearch->insert(QChar(keys->AllUppers(text[0].unicode())));
        return true;
    }
    return false;
}

} // namespace requests
