/*
 * Keeps two carotid entry pages, each a single live widget, that exchange text with one owner
 * window through its Qt properties. Opening a page by name stores the owner, which both pages
 * share. Next fills the findings page from the owner and hides the velocity page behind it; OK
 * there writes the findings back and brings the velocity page forward. Back on the velocity page
 * writes its own boxes to the owner, shows the owner and closes the page. Until OK or Back is
 * pressed, typed text exists just in the boxes.
 */
#include "results/cerebro_abdominal/frm_caro_form.h"

#include "platform/ui/enter_as_tab.h"
#include "platform/ui/form_layout.h"
#include "session/mdi_main_menu.h"
#include "session/window_openers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>

namespace results {

namespace {

// A QPointer turns null when its widget is destroyed, so instance() then builds a new page instead
// of returning a dangling one.
QPointer<frmCaro_Form> g_velocity;
QPointer<frmCaro_Form2> g_findings;
// The window both pages take their values from and hand them back to.
QPointer<QWidget> g_owner;

// The owner's member of that name, whatever its case; empty when it has none.
QByteArray memberName(const QObject& owner, const QString& name)
{
    // QObject property names are case-sensitive, so the spelling the owner uses has to be found
    // before reading or writing. Declared properties are searched first, then those added at run
    // time.
    const QMetaObject* meta = owner.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (name.compare(QLatin1String(meta->property(i).name()), Qt::CaseInsensitive) == 0)
            return meta->property(i).name();
    for (const QByteArray& dynamic : owner.dynamicPropertyNames())
        if (name.compare(QString::fromLatin1(dynamic), Qt::CaseInsensitive) == 0)
            return dynamic;
    // With no match the name comes back as it was given. A read then yields an empty text, while a
    // write makes setProperty() add a dynamic property to the owner, which the loop above finds
    // next time.
    return name.toLatin1();
}

QString fromOwner(const QString& name) { return g_owner ? g_owner->property(memberName(*g_owner, name)).toString() : QString(); }

void toOwner(const QString& name, const QString& value)
{
    // When the owner is null or has been destroyed, the value is dropped without a message.
    if (g_owner)
        g_owner->setProperty(memberName(*g_owner, name), value);
}

// Enter in a box moves on as Tab does; the key itself goes on to the box.
class EnterMovesOn : public QObject {
public:
    using QObject::QObject;

protected:
    // The cast to QWidget holds because box() installs this filter on line edits; do not install
    // it on an object that is not a widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            platform::ui::enterAsTab(*static_cast<QWidget*>(watched)->window(), *static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }
};

QLineEdit* box(QWidget* parent, const QString& name, QObject* enter)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->installEventFilter(enter);
    return b;
}

// A page inside the main window at the top left of its client area, or a
// window of its own where there is none.
void placeAsChild(QWidget* page)
{
    session::adoptAsChild(page);
    session::frameOf(page)->move(0, 0);
}

// The two arrays run in parallel, one for the row captions and one for the ends of the owner's
// member names. Row 3 shows "IC/CC" but is handed over under "Ic", as in "Rpsv_Ic". Reorder both
// together.
const char* const kVessels[] = {"CCA", "ICA", "ECA", "IC/CC", "Vert."};
const char* const kMembers[] = {"Cca", "Ica", "Eca", "Ic", "Vert"};

} // namespace

frmCaro_Form::frmCaro_Form()
{
    setObjectName(QStringLiteral("frmCaro_Form"));
    setWindowTitle(QStringLiteral("Carotid"));
    // As a child of the page, the filter lives as long as the boxes that use it.
    auto* enter = new EnterMovesOn(this);
    auto* impression = new QGroupBox(QStringLiteral("Impression"), this);
    txtImpression = box(impression, QStringLiteral("txtImpression"), enter);
    (new QVBoxLayout(impression))->addWidget(txtImpression);

    auto* velocities = new QGroupBox(this);
    auto* grid = new QGridLayout(velocities);
    grid->addWidget(new QLabel(QStringLiteral("Right"), velocities), 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Left"), velocities), 0, 3, 1, 2, Qt::AlignCenter);
    // Even c is PSV and odd c is EDV, so grid columns 1 to 4 read right PSV, right EDV, left PSV,
    // left EDV.
    for (int c = 0; c < 4; ++c)
        grid->addWidget(new QLabel(c % 2 ? QStringLiteral("EDV") : QStringLiteral("PSV"), velocities), 1, c + 1, Qt::AlignCenter);
    // Grid rows 0 and 1 hold the headings, hence r + 2: for r = 3 the boxes sit in grid row 5 and
    // the first is named "txtRpsv_3".
    for (int r = 0; r < 5; ++r) {
        const QString n = QString::number(r);
        grid->addWidget(new QLabel(QLatin1String(kVessels[r]), velocities), r + 2, 0);
        txtRpsv[r] = box(velocities, QStringLiteral("txtRpsv_") + n, enter);
        txtRedv[r] = box(velocities, QStringLiteral("txtRedv_") + n, enter);
        txtLpsv[r] = box(velocities, QStringLiteral("txtLpsv_") + n, enter);
        txtLedv[r] = box(velocities, QStringLiteral("txtLedv_") + n, enter);
        grid->addWidget(txtRpsv[r], r + 2, 1);
        grid->addWidget(txtRedv[r], r + 2, 2);
        grid->addWidget(txtLpsv[r], r + 2, 3);
        grid->addWidget(txtLedv[r], r + 2, 4);
    }

    auto* plaque = new QGroupBox(QStringLiteral("Plaque Morphology"), this);
    auto* legend = new QGridLayout(plaque);
    const std::pair<const char*, const char*> types[] = {
        {"TYPE I", "Uniformly echolucent with thin echogenic cap (homogenous hypoechoic)*\n"
                   "*High risk for plaque rupture and embolism regardless of % stenosis"},
        {"TYPE II", "Substantially echolucent with small areas (<50%) of echogenity\n(Heterogeneous hypoechoic)"},
        {"TYPE III", "Dominantly echogenic with small areas (<50%) of echolucency\n(Heterogenous hyperchoic)"},
        {"TYPE IV", "Uniformly echogenic (homogenous hyperechoic)"},
        {"TYPE V", "Calcified"}};
    for (int r = 0; r < int(std::size(types)); ++r) {
        legend->addWidget(new QLabel(QLatin1String(types[r].first), plaque), r, 0, Qt::AlignTop);
        auto* text = new QLabel(QString::fromLatin1(types[r].second), plaque);
        text->setWordWrap(true);
        legend->addWidget(text, r, 1);
    }
    legend->setColumnStretch(1, 1);

    cmdBack = platform::ui::namedButton(this, "cmdBack", QStringLiteral("&Previous Form"));
    cmdNext = platform::ui::namedButton(this, "cmdNext", QStringLiteral("&Next Form"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(impression, 0, 0);
    layout->addWidget(velocities, 1, 0);
    layout->addWidget(plaque, 0, 1, 2, 1);
    layout->addLayout(platform::ui::buttonRow({cmdBack, cmdNext}), 2, 0, 1, 2);

    QWidget* before = txtImpression;
    // std::exchange returns the previous widget and stores w in its place, so successive calls
    // form one chain. The first call links txtImpression to txtRpsv[0], the second txtRpsv[0] to
    // txtRedv[0].
    const auto then = [&before](QWidget* w) { QWidget::setTabOrder(std::exchange(before, w), w); };
    // Tab runs down the whole right side, PSV then EDV for each vessel, before it starts on the
    // left. Creation order would cross from right to left on every row.
    for (int r = 0; r < 5; ++r) {
        then(txtRpsv[r]);
        then(txtRedv[r]);
    }
    for (int r = 0; r < 5; ++r) {
        then(txtLpsv[r]);
        then(txtLedv[r]);
    }
    then(cmdBack);
    then(cmdNext);

    connect(cmdNext, &QPushButton::clicked, this, &frmCaro_Form::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmCaro_Form::cmdBack_Click);
}

frmCaro_Form& frmCaro_Form::instance()
{
    // Placing happens just at creation, so asking for a live page again does not move it back to
    // the corner.
    if (!g_velocity) {
        g_velocity = new frmCaro_Form;
        placeAsChild(g_velocity);
    }
    return *g_velocity;
}

bool frmCaro_Form::exists() { return !g_velocity.isNull(); }

void frmCaro_Form::open(QWidget* owner)
{
    // The new owner takes effect for both pages. A velocity page that is already open keeps its
    // text, and Back will hand that text to the new owner.
    g_owner = owner;
    session::bringForward(&instance());
}

bool frmCaro_Form::event(QEvent* event)
{
    // Activating the window puts the cursor in the first box; the visibility test skips this while
    // the page is hidden.
    if (event->type() == QEvent::WindowActivate && txtImpression->isVisible())
        txtImpression->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void frmCaro_Form::cmdNext_Click()
{
    // The findings are read from the owner afresh at each Next. This page is hidden rather than
    // closed, so its typed velocities are still there when OK on the findings page returns to it;
    // they have not reached the owner yet.
    frmCaro_Form2& findings = frmCaro_Form2::instance();
    findings.fillFromOwner();
    session::bringForward(&findings);
    session::frameOf(this)->hide();
}

void frmCaro_Form::cmdBack_Click()
{
    toOwner(QStringLiteral("Impression"), txtImpression->text());
    // Prefix and vessel join into the member name: "Rpsv_" with kMembers[0] gives "Rpsv_Cca". Four
    // columns of five vessels make 20 values, besides the impression.
    const std::pair<const char*, QLineEdit* const*> columns[] = {{"Rpsv_", txtRpsv}, {"Redv_", txtRedv}, {"Lpsv_", txtLpsv}, {"Ledv_", txtLedv}};
    for (const auto& [prefix, boxes] : columns)
        for (int r = 0; r < 5; ++r)
            toOwner(QLatin1String(prefix) + QLatin1String(kMembers[r]), boxes[r]->text());
    if (g_owner)
        session::bringForward(g_owner);
    // Unloaded: its values are gone, and the next asking makes a new page.
    g_velocity.clear();
    session::frameOf(this)->close();
}

frmCaro_Form2::frmCaro_Form2()
{
    setObjectName(QStringLiteral("frmCaro_Form2"));
    setWindowTitle(QStringLiteral("Carotid"));
    auto* enter = new EnterMovesOn(this);
    auto* layout = new QGridLayout(this);
    // The table holds the addresses of the member pointers, so the loop below can create each box
    // and store it in its member. The names array must keep the same order, since both are read
    // with the same index.
    const std::pair<QLineEdit**, const char*> boxes[] = {
        {&txtComments, "Comments"},       {&txtRight_Cca, "Right CCA"}, {&txtRight_Eca, "Right ECA"},
        {&txtRight_Ica, "Right ICA"},     {&txtRight_Vertebral, "Right Vertebral"}, {&txtLeft_Cca, "Left CCA"},
        {&txtLeft_Eca, "Left ECA"},       {&txtLeft_Ica, "Left ICA"},   {&txtLeft_Vertebral, "Left Vertebral"},
        {&txtRemarks, "Remarks"}};
    const char* const names[] = {"txtComments", "txtRight_Cca", "txtRight_Eca", "txtRight_Ica", "txtRight_Vertebral",
                                 "txtLeft_Cca", "txtLeft_Eca",  "txtLeft_Ica",  "txtLeft_Vertebral", "txtRemarks"};
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        *boxes[i].first = box(this, QLatin1String(names[i]), enter);
        layout->addWidget(platform::ui::captionLabel(this, QLatin1String(boxes[i].second), *boxes[i].first), i, 0);
        layout->addWidget(*boxes[i].first, i, 1);
    }
    cmdOK = platform::ui::namedButton(this, "cmdOK", QStringLiteral("&Previous Form"));
    layout->addLayout(platform::ui::buttonRow({cmdOK}), int(std::size(boxes)), 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // Room for a line of free text in each box.
    setMinimumWidth(420);
    connect(cmdOK, &QPushButton::clicked, this, &frmCaro_Form2::cmdOK_Click);
}

namespace {

// The findings page's boxes and the owner's members they stand for, in hand-over order.
std::vector<std::pair<QLineEdit*, const char*>> findingMembers(frmCaro_Form2& f)
{
    // Some members are named differently from their boxes: txtRight_Vertebral goes to "Right_Vert"
    // and txtRemarks to "Remark". "Right_ica" may differ in case from the owner's spelling, as
    // memberName() ignores case. Filling and handing back both use this list, so they cannot drift
    // apart.
    return {{f.txtComments, "Comments"},      {f.txtRight_Cca, "Right_Cca"}, {f.txtRight_Eca, "Right_Eca"},
            {f.txtRight_Ica, "Right_ica"},    {f.txtRight_Vertebral, "Right_Vert"}, {f.txtLeft_Cca, "Left_Cca"},
            {f.txtLeft_Eca, "Left_Eca"},      {f.txtLeft_Ica, "Left_Ica"},   {f.txtLeft_Vertebral, "Left_Vert"},
            {f.txtRemarks, "Remark"}};
}

} // namespace

frmCaro_Form2& frmCaro_Form2::instance()
{
    if (!g_findings) {
        g_findings = new frmCaro_Form2;
        placeAsChild(g_findings);
    }
    return *g_findings;
}

bool frmCaro_Form2::exists() { return !g_findings.isNull(); }

void frmCaro_Form2::fillFromOwner()
{
    // Text already in the boxes is replaced, and a box whose member the owner lacks becomes empty.
    for (const auto& [box, member] : findingMembers(*this))
        box->setText(fromOwner(QLatin1String(member)));
}

bool frmCaro_Form2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && txtComments->isVisible())
        txtComments->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void frmCaro_Form2::cmdOK_Click()
{
    for (const auto& [box, member] : findingMembers(*this))
        toOwner(QLatin1String(member), box->text());
    // The pointer is cleared before closing, so the next instance() builds a new page even if this
    // widget has not been destroyed yet.
    g_findings.clear();
    session::frameOf(this)->close();
    // If the findings page was opened directly by name, no velocity page may exist; instance()
    // then makes one here.
    session::bringForward(&frmCaro_Form::instance());
}

void installCaroPages()
{
    session::windows().add<void(QWidget*)>(QStringLiteral("frmCaro_Form"), [](QWidget* owner) { frmCaro_Form::open(owner); });
    session::windows().add<void(QWidget*)>(QStringLiteral("frmCaro_Form2"), [](QWidget* owner) {
        // The owner must be stored before fillFromOwner(), which reads through it.
        g_owner = owner;
        frmCaro_Form2& findings = frmCaro_Form2::instance();
        findings.fillFromOwner();
        session::bringForward(&findings);
    });
}

} // namespace results
