/*
 * Builds the ankle/brachial index form on top of DuplexForm: check boxes, notes and a results
 * panel that lies over the form while it is open. The constructor makes the widgets, has
 * makePanel() add the panel's boxes, and then binds them all to named columns of study. The index
 * is typed by the user; nothing here computes it from the pressures. Opening and closing the panel
 * merely shows and hides it, so typed values stay in its boxes.
 */
#include "results/vascular/frm_ankle.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/text_editor.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_ankle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace results {

namespace {

// The position decides the column: entry 0, "Diabetes", is bound to Indication1 and entry 10,
// "Obesity", to Indication11. Reordering the captions would change the meaning of rows already
// stored.
const char* const kIndications[11] = {"Diabetes",       "Hypertension",          "Hyperlipidemia", "Previous Vascular Surgery",
                                      "Stroke (TIA)",   "Heart Disease",         "High Fat Diet",  "Cigarette/Tobacco Use",
                                      "Sedentary",      "Impotence",             "Obesity"};
// The same rule holds here, from the claudication line at Symptom1 to "Ulcerations" at Symptom8.
const char* const kSymptoms[8] = {"Claudication (leg pain during walking which disappears with rest)",
                                  "Limb Hair Loss/Absence",
                                  "Skin Color Changes",
                                  "Trophic Nails",
                                  "Numbness, Tingling",
                                  "Cold Hands or Feet",
                                  "Extremity Weakness",
                                  "Ulcerations"};

DuplexDesign ankleDesign()
{
    DuplexDesign d{"frmAnkle",
                   QStringLiteral("Ankle/Brachial Index"),
                   &server::exam::ankleWriter(),
                   QStringLiteral("Ankle.rpt"),
                   QStringLiteral("Ankle/Brachial Index"),
                   {{TailValue::Empty}, {TailValue::Verifier}}};
    d.doctorCaption = QStringLiteral("Attending Physician");
    return d;
}

// Strong focus lets the box be reached with Tab as well as with a click.
void typeable(QLineEdit* box)
{
    box->setReadOnly(false);
    box->setFocusPolicy(Qt::StrongFocus);
}

// The box still takes a click, so its text can be selected and copied, but Tab passes over it.
void readOnly(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
}

QLabel* text(QWidget* parent, const QString& caption, bool bold = false)
{
    auto* label = new QLabel(caption, parent);
    // Plain text keeps QLabel from guessing the format and reading a caption as rich text.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// A standing figure with a pressure cuff on each upper arm and each ankle.
class CuffFigure : public QWidget {
public:
    using QWidget::QWidget;
    // Equals the 150 by 250 space that paintEvent() draws in, so the figure has a scale of 1 at
    // this size.
    QSize sizeHint() const override { return {150, 250}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The smaller ratio keeps the proportions, and the room left over is split evenly on both
        // sides. In a widget of 300 by 250 the scale is 1 and the drawing starts 75 pixels from
        // the left.
        const double s = std::min(width() / 150.0, height() / 250.0);
        p.translate((width() - 150 * s) / 2, (height() - 250 * s) / 2);
        p.scale(s, s);
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(250, 224, 196));
        p.drawEllipse(QPointF(75, 22), 16, 18);
        QPainterPath body;
        // The outline runs clockwise from the shoulder at the picture's left and mirrors about x =
        // 75: the hand at 118 answers to the one at 32.
        body.moveTo(55, 45);
        body.lineTo(95, 45);
        body.lineTo(118, 130); // right of the picture: the left arm
        body.lineTo(108, 132);
        body.lineTo(92, 80);
        body.lineTo(92, 135);
        body.lineTo(90, 238);
        body.lineTo(78, 238);
        body.lineTo(76, 140);
        body.lineTo(74, 140);
        body.lineTo(72, 238);
        body.lineTo(60, 238);
        body.lineTo(58, 135);
        body.lineTo(58, 80);
        body.lineTo(42, 132);
        body.lineTo(32, 130);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(QColor(70, 110, 190));
        // The two arm cuffs come first, then the two ankle cuffs. They are painted after the body
        // so that they lie over it.
        const QRectF cuffs[] = {{36, 70, 20, 16}, {94, 70, 20, 16}, {56, 210, 20, 12}, {74, 210, 20, 12}};
        for (const QRectF& cuff : cuffs)
            p.drawRoundedRect(cuff, 3, 3);
    }
};

} // namespace

frmAnkle::frmAnkle(QWidget* parent) : DuplexForm(ankleDesign(), parent)
{
    txtFacility = platform::ui::labelledBox(fraExam, examLeft, 0, 1, "txtFacility", QStringLiteral("Facility Performing"));
    txtTest = platform::ui::labelledBox(fraExam, examLeft, 2, 1, "txtTest", QStringLiteral("Test"));
    // On this form the address is for display, while the names of the physician and the reader can
    // be typed.
    for (QLineEdit* box : {txtHouseStreet, txtBarangay, txtZipCode, txtTown})
        readOnly(box);
    typeable(txtDoctor);
    typeable(reader->name);

    auto* details = new QWidget(this);
    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* indications = new QGridLayout;
    indications->addWidget(text(details, QStringLiteral("Indications:"), true), 0, 0, 1, 2);
    for (int i = 0; i < 11; ++i) {
        chkIndications[i] = new QCheckBox(QLatin1String(kIndications[i]), details);
        chkIndications[i]->setObjectName(QStringLiteral("chkIndications_%1").arg(i));
        // Six boxes go to a column, below the heading in row 0: i = 7 lands in row 2 of column 1.
        indications->addWidget(chkIndications[i], 1 + i % 6, i / 6);
    }
    auto* symptoms = new QGridLayout;
    symptoms->addWidget(text(details, QStringLiteral("Current Symptoms:"), true), 0, 0, 1, 2);
    // Entry 0 takes row 1 alone. Entries 1 to 3 fill rows 2 to 4 of the left column and entries 4
    // to 7 fill rows 2 to 5 of the right one, so i = 4 gives row 2.
    for (int i = 0; i < 8; ++i) {
        chkSymptoms[i] = new QCheckBox(QLatin1String(kSymptoms[i]), details);
        chkSymptoms[i]->setObjectName(QStringLiteral("chkSymptoms_%1").arg(i));
        // The claudication line, the longest, runs across both columns above them.
        if (i == 0)
            symptoms->addWidget(chkSymptoms[i], 1, 0, 1, 2);
        else
            symptoms->addWidget(chkSymptoms[i], i < 4 ? 1 + i : i - 2, i < 4 ? 0 : 1);
    }
    grid->addLayout(indications, 0, 0, Qt::AlignTop);
    grid->addLayout(symptoms, 0, 1, Qt::AlignTop);
    txtNotes = new platform::ui::TextEditor(details);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setTabChangesFocus(true);
    auto* notesCaption = platform::ui::captionLabel(details, QStringLiteral("Notes:"), txtNotes);
    grid->addWidget(notesCaption, 1, 0, 1, 2);
    grid->addWidget(txtNotes, 2, 0, 1, 2);
    cmdEvaluation1 = platform::ui::namedButton(details, "cmdEvaluation1", QStringLiteral("&ABI Results"));
    grid->addWidget(cmdEvaluation1, 3, 1, Qt::AlignRight);
    // Spare height goes to the notes editor, while the check boxes above and the button below keep
    // theirs.
    grid->setRowStretch(2, 1);
    body->addWidget(details, 1);

    // Has to come before the bindings and connections below, which use the panel's boxes, cmdOK
    // and picEval and would otherwise read pointers not yet set.
    makePanel();

    // Lists the lower part in reading order: indications, symptoms, notes and then the button that
    // opens the panel.
    QList<QWidget*> below;
    for (QCheckBox* box : chkIndications)
        below << box;
    for (QCheckBox* box : chkSymptoms)
        below << box;
    below << txtNotes << cmdEvaluation1;
    orderFocus({txtFacility, txtResultDate, txtTest}, {}, below);

    study.bind(QStringLiteral("Facility"), txtFacility);
    study.bind(QStringLiteral("Test"), txtTest);
    study.bind(QStringLiteral("Notes"), txtNotes, Transform::Backtick);
    for (int i = 0; i < 11; ++i)
        study.bind(QStringLiteral("Indication%1").arg(i + 1), chkIndications[i]);
    for (int i = 0; i < 8; ++i)
        study.bind(QStringLiteral("Symptom%1").arg(i + 1), chkSymptoms[i]);
    // Each box stands beside its column name, so the pairing doesn't hang on two lists staying in
    // step.
    const std::pair<QLineEdit*, const char*> panelBoxes[] = {{txtPressure1, "Pressure1"}, {txtPressure2, "Pressure2"}, {txtRightAnkle, "RightAnkle"},
                                                             {txtLeftAnkle, "LeftAnkle"}, {txtHighArm1, "HighArm1"},   {txtHighArm2, "HighArm2"},
                                                             {txtABI1, "ABI1"},           {txtABI2, "ABI2"}};
    for (const auto& [box, column] : panelBoxes)
        study.bind(QLatin1String(column), box);

    // The panel is a sibling of the form's other widgets, so it has to be raised to cover them.
    // The focus then moves to its first box, since it would otherwise stay on the form underneath.
    connect(cmdEvaluation1, &QPushButton::clicked, this, [this] {
        picEval->setGeometry(rect());
        picEval->raise();
        picEval->show();
        txtPressure1->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdOK, &QPushButton::clicked, picEval, &QWidget::hide);
}

// Builds the hidden panel in rows: the title, the note and the legend, then the right leg, the
// figure and the left leg, and last the button. The boxes are made leg by leg but visited in
// another order, which is why the tab order is set explicitly at the end.
void frmAnkle::makePanel()
{
    picEval = new QFrame(this);
    picEval->setObjectName(QStringLiteral("picEval"));
    picEval->setFrameShape(QFrame::Box);
    QPalette green = picEval->palette();
    green.setColor(QPalette::Window, QColor(204, 255, 204));
    picEval->setPalette(green);
    // Without this the panel's background isn't painted, and the form beneath would show through.
    picEval->setAutoFillBackground(true);
    // A child widget that isn't hidden explicitly would appear together with the form.
    picEval->hide();

    auto* layout = new QGridLayout(picEval);
    auto* title = text(picEval, QStringLiteral("Ankle/Brachial Index (ABI) Results"), true);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 0, 0, 1, 3);

    auto* note = text(picEval, QStringLiteral("(Note: Use the higher arm pressure for both the left and right arm ABI calculations)"));
    note->setWordWrap(true);
    layout->addWidget(note, 1, 0, Qt::AlignTop);
    auto* legend = new QVBoxLayout;
    legend->setSpacing(0);
    legend->addWidget(text(picEval, QStringLiteral("Ankle/Brachial Index Interpretation"), true));
    for (const char* line : {"0.96 or above - Generally Normal", "0.81 or 0.95    - Mild Disease", "0.51 or 0.80    - Moderate Disease",
                             "0.31 or 0.50    - Moderate to Severe Disease", "0.30 or below  - Severe Disease"}) {
        QLabel* l = text(picEval, QLatin1String(line));
        l->setFont(QFont(QStringLiteral("Monospace"), l->font().pointSize()));
        legend->addWidget(l);
    }
    layout->addLayout(legend, 1, 2, Qt::AlignTop);

    // Builds the block of one leg and returns its layout with the four boxes in the order of
    // names: pressure, ankle, arm, index. The assignments after the two calls pick the boxes by
    // that position, so a change of order here has to be made there too.
    const auto half = [this](const QString& side, const QString& ankleCaption, const char* pressure, const char* ankle, const char* arm,
                             const char* abi) {
        auto* box = new QGridLayout;
        std::array<QLineEdit*, 4> made;
        const char* names[4] = {pressure, ankle, arm, abi};
        for (int i = 0; i < 4; ++i) {
            made[i] = new QLineEdit(picEval);
            made[i]->setObjectName(QLatin1String(names[i]));
            made[i]->setMaximumWidth(90);
        }
        box->addWidget(platform::ui::captionLabel(picEval, QStringLiteral("Pressure:"), made[0]), 0, 0, Qt::AlignRight);
        box->addWidget(made[0], 0, 1, 1, 2);
        auto* abiHeading = text(picEval, side + QStringLiteral(" ABI"), true);
        box->addWidget(abiHeading, 1, 0, 1, 4, Qt::AlignCenter);
        box->addWidget(platform::ui::captionLabel(picEval, ankleCaption, made[1]), 2, 0, Qt::AlignRight);
        auto* rule = new QFrame(picEval);
        rule->setFrameShape(QFrame::HLine);
        box->addWidget(rule, 3, 0);
        box->addWidget(platform::ui::captionLabel(picEval, QStringLiteral("Highest Arm Pressure"), made[2]), 4, 0, Qt::AlignRight);
        // The sign spans rows 2 to 4 and so is centred on the rule between the ankle pressure
        // above and the arm pressure below; together they read as a fraction.
        box->addWidget(text(picEval, QStringLiteral("=")), 2, 1, 3, 1, Qt::AlignCenter);
        box->addWidget(made[1], 2, 2);
        box->addWidget(text(picEval, QStringLiteral("mmHg")), 2, 3);
        box->addWidget(made[2], 4, 2);
        box->addWidget(text(picEval, QStringLiteral("mmHg")), 4, 3);
        box->addWidget(platform::ui::captionLabel(picEval, QStringLiteral("ABI"), made[3]), 5, 0, Qt::AlignRight);
        box->addWidget(made[3], 5, 1, 1, 2);
        // The empty row under the boxes takes the spare height, which keeps the block together at
        // the top.
        box->setRowStretch(6, 1);
        return std::pair{box, made};
    };
    const auto [right, r] = half(QStringLiteral("Right"), QStringLiteral("Right Ankle Pressure"), "txtPressure1", "txtRightAnkle", "txtHighArm1",
                                 "txtABI1");
    const auto [left, l] = half(QStringLiteral("Left"), QStringLiteral("Left Ankle Pressure"), "txtPressure2", "txtLeftAnkle", "txtHighArm2",
                                "txtABI2");
    txtPressure1 = r[0];
    txtRightAnkle = r[1];
    txtHighArm1 = r[2];
    txtABI1 = r[3];
    txtPressure2 = l[0];
    txtLeftAnkle = l[1];
    txtHighArm2 = l[2];
    txtABI2 = l[3];
    // The patient's right leg stands at the left of the panel, matching the figure, which faces
    // the viewer.
    layout->addLayout(right, 2, 0);
    auto* middle = new QVBoxLayout;
    auto* heading = text(picEval, QStringLiteral("ANKLE/BRACHIAL INDEX"), true);
    heading->setAlignment(Qt::AlignCenter);
    middle->addWidget(heading);
    middle->addWidget(new CuffFigure(picEval), 1);
    layout->addLayout(middle, 2, 1);
    layout->addLayout(left, 2, 2);
    cmdOK = platform::ui::namedButton(picEval, "cmdOK", QStringLiteral("&OK"));
    layout->addWidget(cmdOK, 3, 2, Qt::AlignRight);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 2);

    // The order crosses between the halves: both pressures first, then ankle and arm of the right
    // leg, the same two of the left leg, both indexes and the button.
    const QList<QWidget*> order{txtPressure1, txtPressure2, txtRightAnkle, txtHighArm1, txtLeftAnkle, txtHighArm2, txtABI1, txtABI2, cmdOK};
    // Each call links one widget to the one before it, so the nine widgets need eight calls, made
    // from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Enter in a panel box is a Tab: on to the next of the panel's order.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        platform::ui::onEnter(*order[i], [box = order[i]] {
            // The Tab press is sent to the box itself, so Enter follows the tab order set above.
            // sendEvent() delivers at once, which is why the event may live on the stack. The loop
            // stops before cmdOK, so the button gets no such handler.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &tab);
        });
}

// The panel belongs to no layout, so it has to be fitted to the form by hand at each change of
// size, whether it is open or hidden.
void frmAnkle::resizeEvent(QResizeEvent* event)
{
    DuplexForm::resizeEvent(event);
    picEval->setGeometry(rect());
}

} // namespace results
