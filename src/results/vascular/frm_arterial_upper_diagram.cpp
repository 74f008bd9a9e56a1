/*
 * Shows the Doppler findings of both arms as rows of option buttons around a painted arm drawing,
 * and edits them in the shared clsArterialUpper record. Showing the dialog loads the record into
 * the controls; OK writes the controls back and closes, while the database save is left to other
 * code. One index k from 0 to 15 ties everything together: k % 8 picks the artery and its row, k <
 * 8 the right arm, and k also picks the record field. The artery names, the field table and the
 * drawn sites therefore have to keep the same order.
 */
#include "results/vascular/frm_arterial_upper_diagram.h"

#include "platform/ui/form_layout.h"
#include "results/vascular/cls_arterial_upper.h"
#include "results/vascular/doppler_triples.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace results {

namespace {

using R = clsArterialUpper;

// One list serves both arms through k % 8, and its order is also the order of the grid rows from
// top to bottom.
const char* const kArteries[8] = {"Subclav. A.",   "Axiliary A.",   "Brachial A.",   "Prox. Rad. A.",
                                  "Prox. Uln. A.", "Dist. Uln. A.", "Dist. Rad. A.", "Digital A."};
// The record's field of each triple.
const R::Field kDoppler[16] = {R::kDoplerR1, R::kDoplerR2, R::kDoplerR3, R::kDoplerR4, R::kDoplerR5, R::kDoplerR6,
                               R::kDoplerR7, R::kDoplerR8, R::kDoplerL1, R::kDoplerL2, R::kDoplerL3, R::kDoplerL4,
                               R::kDoplerL5, R::kDoplerL6, R::kDoplerL7, R::kDoplerL8};

// Both arms as a line drawing, each of its eight sites level with its
// artery's row and joined to the side's column by a leader line.
class ArmDrawing : public QWidget {
public:
    // The drawing has no size of its own from a layout, so a minimum width keeps its grid columns
    // from collapsing.
    explicit ArmDrawing(QWidget* parent) : QWidget(parent) { setMinimumWidth(200); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height();
        // Centre of band n when the height is cut into eight equal bands: with h = 400, site 0
        // lies at 25 and site 7 at 375.
        const auto y = [h](int n) { return h * (n + 0.5) / 8; };
        // Side -1 draws towards the left edge, next to the right arm's buttons, and side 1 towards
        // the left arm's, as when facing the patient.
        for (const int side : {-1, 1}) {
            // From the neck over the shoulder, then down the arm to the fingers.
            const QPointF path[] = {{w / 2, 0}, {w / 2 + side * w * 0.16, y(0)}, {w / 2 + side * w * 0.26, y(1)},
                                    {w / 2 + side * w * 0.28, y(5)}, {w / 2 + side * w * 0.30, h}};
            // The order of painting matters: the thin red line goes over the broad grey one, and
            // the black sites and leaders go on top of both.
            p.setPen(QPen(Qt::darkGray, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(path, 5);
            p.setPen(QPen(Qt::red, 2));
            p.drawPolyline(path, 5);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::black);
            for (int n = 0; n < 8; ++n) {
                // The sideways offset is a share of the width: 0.16 and 0.26 for the first two
                // sites, the same as the path's corners, then growing evenly from about 0.283 at n
                // = 2 to 0.30 at n = 7.
                const qreal siteX = w / 2 + side * w * (n == 0 ? 0.16 : n == 1 ? 0.26 : 0.28 + 0.02 * (n - 1) / 6);
                p.drawLine(QPointF(siteX, y(n)), QPointF(side < 0 ? 0 : w, y(n)));
                p.drawEllipse(QPointF(siteX, y(n)), 2.5, 2.5);
            }
        }
    }
};

} // namespace

frmArterialUpperDiagram::frmArterialUpperDiagram(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmArterialUpperDiagram"));
    setWindowTitle(QStringLiteral("Upper Etremity"));

    auto* picEval = new QFrame(this);
    picEval->setObjectName(QStringLiteral("picEval"));
    picEval->setFrameShape(QFrame::StyledPanel);
    picEval->setAutoFillBackground(true);
    picEval->setBackgroundRole(QPalette::Base);
    // Row 0 is the title, rows 1 and 2 the captions, rows 3 to 10 the arteries and row 11 the
    // finger boxes.
    auto* grid = new QGridLayout(picEval);
    lblSegmental = new QLabel(QStringLiteral(" ARTERIAL STUDIES UPPPER EXTREMITIES"), picEval);
    lblSegmental->setObjectName(QStringLiteral("lblSegmental"));
    QFont title = lblSegmental->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    lblSegmental->setFont(title);
    grid->addWidget(lblSegmental, 0, 0, 1, 9, Qt::AlignHCenter);
    // Columns: the artery, the right arm's triple, the drawing, the left arm's triple.
    for (const int first : {1, 6}) {
        grid->addWidget(new QLabel(QStringLiteral("Doppler Signals"), picEval), 1, first, 1, 3, Qt::AlignHCenter);
        grid->addWidget(DopplerTriples::caption(picEval), 2, first, 1, 3, Qt::AlignHCenter);
    }
    // The callback names triple k in words, since its buttons have no artery text of their own; k
    // = 10 gives "Brachial A. left".
    triples_ = new DopplerTriples(picEval, 16, [](int k) {
        return QStringLiteral("%1 %2").arg(QLatin1String(kArteries[k % 8]), k < 8 ? "right" : "left");
    });
    for (int k = 0; k < 16; ++k) {
        const int n = k % 8;
        const bool right = k < 8;
        for (int c = 0; c < 3; ++c) {
            // Button 3k + c goes to row 3 + n. For k = 9 and c = 2 that is button 29, in row 4 and
            // column 8.
            optDop1[3 * k + c] = triples_->option(3 * k + c);
            grid->addWidget(optDop1[3 * k + c], 3 + n, (right ? 1 : 6) + c, Qt::AlignHCenter);
        }
        // Both arms share the row, so its caption is added only on the right arm's pass.
        if (right)
            grid->addWidget(new QLabel(QLatin1String(kArteries[n]), picEval), 3 + n, 0);
    }
    imgArm = new ArmDrawing(picEval);
    imgArm->setObjectName(QStringLiteral("imgArm"));
    // Spans exactly the eight artery rows, which is what lets the drawing's equal bands line up
    // with them.
    grid->addWidget(imgArm, 3, 4, 8, 2);
    RFinger = new QLineEdit(picEval);
    RFinger->setObjectName(QStringLiteral("RFinger"));
    RFinger->setAccessibleName(QStringLiteral("Right finger"));
    LFinger = new QLineEdit(picEval);
    LFinger->setObjectName(QStringLiteral("LFinger"));
    LFinger->setAccessibleName(QStringLiteral("Left finger"));
    auto* finger = new QHBoxLayout;
    finger->addWidget(RFinger);
    finger->addWidget(new QLabel(QStringLiteral("R"), picEval));
    finger->addWidget(new QLabel(QStringLiteral("Finger"), picEval));
    finger->addWidget(new QLabel(QStringLiteral("L"), picEval));
    finger->addWidget(LFinger);
    grid->addLayout(finger, 11, 3, 1, 4);

    txtInterpretation2 = new QPlainTextEdit(this);
    txtInterpretation2->setObjectName(QStringLiteral("txtInterpretation2"));
    txtInterpretation2->setTabChangesFocus(true);
    cmdOK = platform::ui::namedButton(this, "cmdOK", QStringLiteral("OK"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(picEval, 0, 0, 1, 2);
    layout->addWidget(platform::ui::captionLabel(this, QStringLiteral("Interpretation"), txtInterpretation2), 1, 0, 1, 2);
    layout->addWidget(txtInterpretation2, 2, 0);
    layout->addWidget(cmdOK, 2, 1, Qt::AlignBottom);
    txtInterpretation2->setFixedHeight(txtInterpretation2->fontMetrics().lineSpacing() * 5);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmArterialUpperDiagram::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when the window is restored
    // after being minimised. Loading again then would overwrite entries not yet confirmed with OK.
    if (!event->spontaneous())
        LoadValues();
}

void frmArterialUpperDiagram::LoadValues()
{
    const clsArterialUpper& record = clsArterialUpper::shared();
    // No code of the three, and none in any other case, selects nothing.
    for (int k = 0; k < 16; ++k)
        triples_->show(k, record.field(kDoppler[k]), true);
    RFinger->setText(record.RFinger());
    LFinger->setText(record.LFinger());
    txtInterpretation2->setPlainText(record.Interpretation2());
}

void frmArterialUpperDiagram::cmdOK_Click()
{
    // All sixteen codes are written, not only the changed ones, through the same table that
    // LoadValues reads. The record has to be filled before accept closes the dialog.
    clsArterialUpper& record = clsArterialUpper::shared();
    for (int k = 0; k < 16; ++k)
        record.setField(kDoppler[k], triples_->code(k));
    record.setRFinger(RFinger->text());
    record.setLFinger(LFinger->text());
    record.setInterpretation2(txtInterpretation2->toPlainText());
    accept();
}

} // namespace results
