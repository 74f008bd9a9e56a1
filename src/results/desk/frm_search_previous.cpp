#include "results/desk/frm_search_previous.h"

#include "platform/report/report_template.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/list_window_helpers.h"
#include "session/mdi_main_menu.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;

namespace {

const QString kHeading = QStringLiteral(
    "   |Hosp. #     |Adm. #         |Request #  |Patient Name                                   |Exam Name                  "
    "                 |Result Date     |Form Type");

// The earlier system's letters, which are not the result forms' letters.
struct OldReport {
    const char* letter;
    const char* file;
    const char* caption;
};
const OldReport kOldReports[] = {
    {"E", "Old_EcgResult.rpt", "Result ECG"},
    {"D", "Old_2DechoResult.rpt", "Result Echo"},
    {"C", "Old_CarotidResult.rpt", "Result Carotid"},
};

// A page as the grid shows it: every column but the next page's key, the last.
struct Shown {
    platform::db::Rows rows;
    QStringList columns() const { return rows.columns().mid(0, rows.columns().size() - 1); }
    int size() const { return rows.size(); }
    QVariant value(int row, int column) const { return rows.value(row, column); }
};

QString lastKey(const platform::db::Rows& rows) { return rows[rows.size() - 1].text(u"Next Page"); }

} // namespace

frmSearchPrevious::frmSearchPrevious(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSearchPrevious"));
    setWindowTitle(QStringLiteral("Previous Result Retrieval"));
    auto* form = new QFormLayout;
    cboSearchBy = labelledBox<QComboBox>(this, form, "cboSearchBy", QStringLiteral("Search By"));
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission No."), QStringLiteral("Hospital No.")});
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    cmdSearch = namedButton(this, "cmdSearch", QStringLiteral("..."));
    cmdSearch->setAccessibleName(QStringLiteral("Search"));
    auto* line = new QHBoxLayout;
    line->addWidget(txtTextSearch, 1);
    line->addWidget(cmdSearch);
    form->addRow(captionLabel(this, QStringLiteral("Search Text"), txtTextSearch), line);
    grdPatient = new FlexGrid(this);
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    grdPatient->setAccessibleName(QStringLiteral("Previous results"));
    grdPatient->setFixedRows(1);
    grdPatient->setFixedCols(1);
    grdPatient->setCols(8);
    grdPatient->setFormatString(kHeading);
    cmdPrint = namedButton(this, "cmdPrint", QStringLiteral("&Print"));
    cmdExit = namedButton(this, "cmdExit", QStringLiteral("E&xit"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grdPatient, 1);
    layout->addLayout(buttonRow({cmdPrint, cmdExit}));
    resize(twipsToPixels(14400), twipsToPixels(6000));

    txtTextSearch->installEventFilter(this);
    // Scrolled to the end, or grown taller than the rows read: the next page
    // is read once the grid has laid itself out, never in the middle of it.
    const auto readLater = [this] { guarded([this] { readAtEnd(); }); };
    connect(grdPatient, &FlexGrid::Scroll, this, readLater, Qt::QueuedConnection);
    connect(grdPatient->verticalScrollBar(), &QScrollBar::rangeChanged, this, readLater, Qt::QueuedConnection);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(grdPatient, &FlexGrid::DblClick, this, [this] { guarded([this] { print(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmSearchPrevious::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTextSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { search(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearchPrevious::search() { SearchPatients(QString::number(cboSearchBy->currentIndex()), txtTextSearch->text()); }

void frmSearchPrevious::SearchPatients(const QString& mode, const QString& text)
{
    mode_ = mode;
    text_ = text;
    // Nothing more is read while the grid takes the first page.
    more_ = false;
    const platform::db::Rows first = page(QString());
    grdPatient->setDataSource(Shown{first});
    grdPatient->setFormatString(kHeading);
    more_ = first.size() == kPageRows;
    lastKey_ = more_ ? lastKey(first) : QString();
    grdPatient->doItemsLayout();
    readAtEnd();
}

platform::db::Rows frmSearchPrevious::page(const QString& afterKey) const
{
    return session::userConnection().call(QStringLiteral("AAA_SearchOldPatients"),
                                          {mode_, text_, QString::number(kPageRows), afterKey});
}

void frmSearchPrevious::readAtEnd()
{
    // A hidden grid has no end in view; it reads on once it is shown.
    if (reading_ || !grdPatient->isVisible())
        return;
    reading_ = true;
    const auto done = qScopeGuard([this] { reading_ = false; });
    const QScrollBar& bar = *grdPatient->verticalScrollBar();
    while (more_ && bar.value() >= bar.maximum()) {
        const platform::db::Rows next = page(lastKey_);
        more_ = next.size() == kPageRows;
        for (int r = 0; r < next.size(); ++r) {
            // The grid's first column is its blank caption column.
            QStringList cells{QString()};
            for (int c = 0; c + 1 < next.columns().size(); ++c)
                cells << gridText(next.value(r, c)).replace(QLatin1Char('\t'), QLatin1Char(' '));
            grdPatient->AddItem(cells.join(QLatin1Char('\t')));
        }
        if (!next.empty())
            lastKey_ = lastKey(next);
        // The scroll range takes the rows now, not when the grid next lays
        // itself out: the end stays in view only while the grid is taller
        // than every row read.
        grdPatient->doItemsLayout();
    }
}

bool frmSearchPrevious::PrintResult(const QString& formType, const QString& requestNum)
{
    for (const OldReport& old : kOldReports) {
        if (formType != QLatin1String(old.letter))
            continue;
        session::OpenReport(platform::report::reportPath(QLatin1String(old.file)), {requestNum});
        session::ShowReport(false, QLatin1String(old.caption), false);
        return true;
    }
    return false;
}

void frmSearchPrevious::print()
{
    const int row = grdPatient->Row();
    if (!PrintResult(grdPatient->TextMatrix(row, 7), grdPatient->TextMatrix(row, 3)))
        msgBox(QStringLiteral("No previous result found."), vbInformation, QStringLiteral("Message"));
}

void showSearchPrevious()
{
    static QPointer<frmSearchPrevious> window;
    if (!window) {
        window = new frmSearchPrevious;
        session::adoptAsChild(window);
    }
    session::bringForward(window);
}

} // namespace results::desk
