/*
 * Shows a searchable pick list of interpretations and delivers the chosen text according to a
 * selector string. The selector must be set before the dialog is shown, because showEvent() runs
 * Form_Load(), which reads it to choose the list. Search() then replaces the rows of the same
 * grid, and OK() takes the text from the grid's current row. Selector "1" writes into an open
 * form, while "3" leaves the text to be read through Interpretation() after the dialog closes.
 */
#include "results/desk/frm_interpretation.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "session/list_window_helpers.h"
#include "session/session.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;

frmInterpretation::frmInterpretation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInterpretation"));
    setWindowTitle(QStringLiteral("Interpretation"));
    auto* form = new QFormLayout;
    cboSearchBy = labelledBox<QComboBox>(this, form, "cboSearchBy", QStringLiteral("Search By"));
    cboSearchBy->addItems({QStringLiteral("Code"), QStringLiteral("Description")});
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    tlbSearch = new QToolButton(this);
    tlbSearch->setObjectName(QStringLiteral("tlbSearch"));
    tlbSearch->setText(QStringLiteral("Search"));
    tlbSearch->setAccessibleName(QStringLiteral("Search"));
    auto* line = new QHBoxLayout;
    line->addWidget(txtSearch, 1);
    line->addWidget(tlbSearch);
    form->addRow(captionLabel(this, QStringLiteral("      Search Text"), txtSearch), line);
    mfgrdPatient = session::listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Interpretations"));
    mfgrdPatient->setFixedRows(1);
    cmdOK = namedButton(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Double click the Interpretation or click OK button to choose."), this), 1);
    bottom->addLayout(buttonRow({cmdOK, cmdCancel}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(9000), twipsToPixels(6000));

    txtSearch->installEventFilter(this);
    connect(cboSearchBy, &QComboBox::activated, this, [this] { txtSearch->setFocus(); });
    connect(tlbSearch, &QToolButton::clicked, this, [this] { guarded([this] { Search(); }); });
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, [this] { session::selectWholeRow(*mfgrdPatient, selecting_); });
    connect(mfgrdPatient, &FlexGrid::DblClick, this, [this] { OK(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { OK(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Selectors "1" and "2" share one list and one search; OK() parts them, since "2" closes the
// dialog without passing text on.
bool frmInterpretation::ecgList() const { return ecgExam_ == QLatin1String("1") || ecgExam_ == QLatin1String("2"); }

void frmInterpretation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. They skip the reload, so search results and the current row survive.
    if (!event->spontaneous())
        guarded([this] { Form_Load(); });
    txtSearch->setFocus();
}

void frmInterpretation::Form_Load()
{
    // A selector other than "1" or "2", an unset one included, asks for list "1".
    const bool ecg = ecgList();
    mfgrdPatient->setDataSource(
        session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtinterpretation"), {ecg ? QStringLiteral("0") : QStringLiteral("1")}));
    mfgrdPatient->setColWidth(0, 1300);
    mfgrdPatient->setColWidth(1, 7000);
    // Column 2 gets no width, yet OK() still reads it through TextMatrix() for selector "3".
    if (!ecg)
        mfgrdPatient->setColWidth(2, 0);
    mfgrdPatient->Refresh();
}

void frmInterpretation::Search()
{
    const bool byCode = ecgExam_ == QLatin1String("3");
    if (!ecgList() && !byCode)
        return;
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtsearchinterpretation"),
                                                         {byCode ? QStringLiteral("1") : QStringLiteral("0"), txtSearch->text()});
    // No match keeps the rows already on screen, without a message.
    if (rows.empty())
        return;
    mfgrdPatient->setDataSource(rows);
    if (byCode)
        mfgrdPatient->setColWidth(3, 0);
    mfgrdPatient->Refresh();
}

void frmInterpretation::OK()
{
    FlexGrid& g = *mfgrdPatient;
    if (ecgList()) {
        g.setCol(1);
        // The ECG result form is addressed by its name: the one on screen, if
        // any; its rich-text interpretation box is rtfInterpretation.
        if (ecgExam_ == QLatin1String("1"))
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmAddECG") && w->isVisible())
                    if (auto* box = w->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation")))
                        box->setPlainText(g.TextMatrix(g.Row(), 1));
    } else if (ecgExam_ == QLatin1String("3")) {
        g.setCol(2);
        // Stored before accept(), so the pick is ready as soon as the dialog closes. Cancel goes
        // straight to reject() and leaves the earlier pick in place.
        interpretation_ = g.TextMatrix(g.Row(), 2);
    }
    accept();
}

bool frmInterpretation::eventFilter(QObject* watched, QEvent* event)
{
    // searchBoxKey() receives two actions: run the search, or move to the list. When it returns
    // true the event ends here and the line edit does not see the key.
    if (watched == txtSearch && event->type() == QEvent::KeyPress
        && session::searchBoxKey(*txtSearch, *static_cast<QKeyEvent*>(event), [this] { platform::ui::guarded([this] { Search(); }); }, [this] {
               if (mfgrdPatient->isVisible())
                   mfgrdPatient->setFocus();
           }))
        return true;
    return QDialog::eventFilter(watched, event);
}

frmInterpretation& sharedInterpretation()
{
    // The pointer turns null if the dialog is destroyed, and the next call then builds a new one.
    // Until then the selector and the last pick carry over from one use to the next.
    static QPointer<frmInterpretation> picker;
    if (!picker)
        picker = new frmInterpretation;
    return *picker;
}

} // namespace results::desk
