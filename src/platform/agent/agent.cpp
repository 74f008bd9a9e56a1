/*
 * Plays a drawn character's requests one after the other. A request enters the queue and starts at
 * once if nothing is playing; startNext sets its first state and starts the timer, whose timeout
 * goes through advance to finish, which sets the end state, and on to the next request. Pose,
 * balloon and current request are the shared state that draw reads, so a change to them needs a
 * refresh, which redraws the window and recuts its mask. Agent keeps the characters by lower-cased
 * id and installs the accessibility factory that makes them visible to screen readers.
 */
#include "platform/agent/agent.h"

#include <QAccessibleWidget>
#include <QBitmap>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform::agent {
namespace {

// The time for Show and also for Hide, where the figure stays up for these 400 ms before it goes.
constexpr int kShowMs = 400;
constexpr int kPlayMs = 1600;
constexpr int kMoveFrameMs = 30;
// With a frame every 30 ms this gives about 600 pixels a second, measured along x plus y.
constexpr int kMovePixelsPerFrame = 18;

// 80 ms a character, but at least 1800 ms: 10 characters would give 800 and get 1800, 50 get 4000.
int speakMs(const QString& text) { return std::max(1800, int(text.size()) * 80); }

// What screen readers and desktop automation see of a character: a button
// named by the character's id, saying what its balloon says, whose press
// does what a double-click on the figure does.
class CharacterAccessible : public QAccessibleWidget {
public:
    explicit CharacterAccessible(Character* character) : QAccessibleWidget(character, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return character()->id();
        if (t == QAccessible::Description)
            return character()->balloonText();
        return QAccessibleWidget::text(t);
    }

    // Replaces the base class's list, so the press is the one action offered.
    QStringList actionNames() const override { return {pressAction()}; }

    // Only a figure on the screen can be double-clicked. The click comes
    // after the caller has its answer, since it may open a modal window.
    void doAction(const QString& actionName) override
    {
        // A queued call is dropped by Qt if the character is deleted before it is delivered.
        if (actionName == pressAction() && character()->isVisible())
            QMetaObject::invokeMethod(character(), &Character::DblClick, Qt::QueuedConnection);
    }

private:
    // The cast holds because accessibleAgent makes this interface for the Character class name
    // only.
    Character* character() const { return static_cast<Character*>(widget()); }
};

// A character drawn inside an MDI area stands in the area's viewport, among
// the sub-windows, where the area's own interface, which lists its
// sub-windows only, would hide it: the area lists its characters after them.
class AreaAccessible : public QAccessibleWidget {
public:
    explicit AreaAccessible(QMdiArea* area) : QAccessibleWidget(area, QAccessible::LayeredPane) {}

    // The list is built anew at each call, so an index holds only until a sub-window or character
    // comes or goes.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface without a widget casts to null, which is not in the list, and so gives -1
        // as well.
        return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> children() const
    {
        auto* area = static_cast<QMdiArea*>(widget());
        QList<QWidget*> all;
        for (QMdiSubWindow* w : area->subWindowList())
            all << w;
        // Characters come last: with two sub-windows the first character has index 2. childCount,
        // child and indexOfChild share this order and must keep doing so.
        for (Character* c : area->viewport()->findChildren<Character*>(Qt::FindDirectChildrenOnly))
            all << c;
        return all;
    }
};

// Qt asks with the object's class name and then with those of its base classes, so a subclass of
// QMdiArea can arrive here under the base's name. A null answer lets Qt go on to other factories
// and classes.
QAccessibleInterface* accessibleAgent(const QString& className, QObject* object)
{
    // The casts below are static and rely on the object being a widget.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(Character::staticMetaObject.className()))
        return new CharacterAccessible(static_cast<Character*>(object));
    if (className == QLatin1String(QMdiArea::staticMetaObject.className()))
        return new AreaAccessible(static_cast<QMdiArea*>(object));
    return nullptr;
}

} // namespace

bool Balloon::Visible() const { return visible_; }

void Balloon::setVisible(bool visible)
{
    // Without text there is nothing to show, so the flag stays off. Speak's text outlives its
    // request, so a later true brings the last balloon back until StopAll clears it.
    visible_ = visible && !owner_->balloonText_.isEmpty();
    owner_->refresh();
}

// draw compares the pose with these exact spellings, so a new name needs a branch there too, or it
// gets the rest pose's arms.
QStringList Character::animationNames() { return {"RestPose", "announce", "idle1_1", "Greet", "Explain"}; }

QString Character::Request::description() const
{
    switch (kind) {
    case Show: return QStringLiteral("Show");
    case Hide: return QStringLiteral("Hide");
    case Move: return QStringLiteral("MoveTo %1,%2").arg(to.x()).arg(to.y());
    case Play: return QStringLiteral("Play ") + text;
    case Speak: return QStringLiteral("Speak ") + text;
    case None: break;
    }
    return QString();
}

// With an owner the character is a child widget inside it; without one it is a frameless tool
// window of its own.
Character::Character(const QString& id, QWidget* owner)
    : QWidget(owner, owner ? Qt::Widget : Qt::Tool | Qt::FramelessWindowHint), id_(id), balloon_(this)
{
    setObjectName(id);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // 240 by 240 pixels: 90 for the balloon above 150 for the figure. The size must be set before
    // the refresh below, which makes its image from it.
    setFixedSize(kWidth, kBalloonHeight + kFigureHeight);
    // One timeout ends one request; startNext sets the timer again for the next.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { advance(); });
    moveTimer_.setInterval(kMoveFrameMs);
    connect(&moveTimer_, &QTimer::timeout, this, &Character::moveStep);
    refresh();
}

void Character::refresh()
{
    // Without a compositor a translucent window shows black where nothing is
    // drawn: the window's mask is the figure's (and balloon's) outline.
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would otherwise end up in the mask.
    shape.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for the mask.
        QPainter p(&shape);
        draw(p);
    }
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
    update();
}

void Character::Show() { enqueue({Request::Show, {}, {}}); }
void Character::Hide() { enqueue({Request::Hide, {}, {}}); }
void Character::MoveTo(int x, int y) { enqueue({Request::Move, {}, QPoint(x, y)}); }
void Character::Play(const QString& animation) { enqueue({Request::Play, animation, {}}); }
void Character::Speak(const QString& text) { enqueue({Request::Speak, text, {}}); }

// Drops the current request without finish: a figure on its way stays where it is, and a Hide
// still running does not hide it.
void Character::StopAll()
{
    queue_.clear();
    timer_.stop();
    moveTimer_.stop();
    // With no current request, the next enqueue starts at once instead of waiting for a timer that
    // has been stopped.
    current_ = Request{};
    balloonText_.clear();
    balloon_.visible_ = false;
    pose_ = QStringLiteral("RestPose");
    refresh();
}

QStringList Character::pending() const
{
    QStringList out;
    // The request that plays has already left the queue and is not listed here; current() gives
    // it.
    for (const Request& r : queue_)
        out << r.description();
    return out;
}

void Character::enqueue(Request request)
{
    queue_.enqueue(std::move(request));
    // If something is playing, the timer's advance will reach the new request in its turn.
    if (current_.kind == Request::None)
        startNext();
}

void Character::startNext()
{
    if (queue_.isEmpty()) {
        // Marks the character idle, which enqueue tests to know that it must start the queue
        // itself.
        current_ = Request{};
        return;
    }
    current_ = queue_.dequeue();
    int ms = kShowMs;
    switch (current_.kind) {
    case Request::Show:
        show();
        // Beneath its owner's other children: the forms opened there cover it.
        lower();
        break;
    case Request::Hide:
        break;
    case Request::Move: {
        // Taken when the move starts, not when it was asked for, so queued moves follow on from
        // each other.
        moveFrom_ = position();
        const QPoint delta = current_.to - moveFrom_;
        // From (0,0) to (300,60) is 360 pixels along both axes, so 20 steps and 600 ms. A move
        // shorter than 18 pixels still gets one step.
        moveSteps_ = std::max(1, delta.manhattanLength() / kMovePixelsPerFrame);
        moveStep_ = 0;
        ms = moveSteps_ * kMoveFrameMs;
        moveTimer_.start();
        break;
    }
    case Request::Play: {
        const QStringList known = animationNames();
        // The search ignores case but takes the list's own spelling, since draw compares exactly:
        // "greet" becomes "Greet". An unknown name gives the rest pose and still takes the full
        // 1600 ms.
        const auto it = std::find_if(known.begin(), known.end(),
                                     [&](const QString& name) { return name.compare(current_.text, Qt::CaseInsensitive) == 0; });
        pose_ = it == known.end() ? QStringLiteral("RestPose") : *it;
        ms = kPlayMs;
        break;
    }
    case Request::Speak:
        balloonText_ = current_.text;
        // Bit 0 decides: style 1 shows the balloon, style 2 does not. The text is kept and the
        // time runs either way.
        balloon_.visible_ = balloon_.style_ & 1;
        ms = speakMs(current_.text);
        break;
    case Request::None:
        break;
    }
    refresh();
    timer_.start(ms);
}

// Reads current_ for what to end, so it must run before startNext replaces it.
void Character::finish()
{
    switch (current_.kind) {
    case Request::Hide:
        // Hiding happens here, at the end of the request's time, not at its start.
        hide();
        break;
    case Request::Move:
        moveTimer_.stop();
        // Lands on the exact target even when frames were missed or advance was called early.
        // Positions mean the figure's top, 90 pixels below the window's: a target of (100,200)
        // puts the window at (100,110).
        move(current_.to - QPoint(0, kBalloonHeight));
        break;
    case Request::Play:
        // Idle animations hold their pose until something else plays.
        if (!pose_.startsWith(QLatin1String("idle"), Qt::CaseInsensitive))
            pose_ = QStringLiteral("RestPose");
        break;
    case Request::Speak:
        balloon_.visible_ = false;
        break;
    default:
        break;
    }
    refresh();
}

bool Character::advance()
{
    if (current_.kind == Request::None)
        return false;
    // A direct call may come before the timeout; the old one must not fire afterwards.
    timer_.stop();
    finish();
    startNext();
    return true;
}

void Character::moveStep()
{
    // The last step is left to finish, which sets the target itself.
    if (++moveStep_ >= moveSteps_) {
        moveTimer_.stop();
        return;
    }
    // Reckoned from the start each time, and multiplied before dividing, so rounding errors do not
    // add up: step 5 of 20 on the way from (0,0) to (300,60) is (75,15).
    const QPoint at = moveFrom_ + (current_.to - moveFrom_) * moveStep_ / moveSteps_;
    move(at - QPoint(0, kBalloonHeight));
}

void Character::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void Character::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The same drawing makes the mask in refresh, so picture and outline agree.
    draw(p);
}

void Character::draw(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // Follows the request and not the balloon, so the mouth opens even when the style keeps the
    // balloon off.
    const bool speaking = current_.kind == Request::Speak;

    if (balloon_.visible_ && !balloonText_.isEmpty()) {
        // The box ends at y 70 and the tail below it at 86, inside the balloon's 90 pixels.
        const QRectF box(4, 4, kWidth - 8, kBalloonHeight - 24);
        QPainterPath bubble;
        bubble.addRoundedRect(box, 10, 10);
        QPolygonF tail;
        tail << QPointF(kWidth / 2.0 - 10, box.bottom()) << QPointF(kWidth / 2.0 + 10, box.bottom())
             << QPointF(kWidth / 2.0, kBalloonHeight - 4);
        bubble.addPolygon(tail);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(255, 255, 225));
        // simplified joins box and tail into one outline; otherwise a line would cut between them.
        p.drawPath(bubble.simplified());
        p.setPen(Qt::black);
        p.drawText(box.adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, balloonText_);
    }

    // From here on the origin is the middle of the window at the figure's top, so the hat's tip at
    // y -28 reaches up into the balloon's part.
    p.translate(kWidth / 2.0, kBalloonHeight);
    const QColor robe(60, 60, 170), trim(230, 200, 60), skin(250, 215, 180);
    // Robe.
    QPolygonF body;
    body << QPointF(-16, 52) << QPointF(16, 52) << QPointF(40, 148) << QPointF(-40, 148);
    p.setPen(QPen(robe.darker(150), 2));
    p.setBrush(robe);
    p.drawPolygon(body);
    p.setPen(QPen(trim, 3));
    p.drawLine(QPointF(-38, 142), QPointF(38, 142));
    // Arms by pose.
    p.setPen(QPen(robe.darker(120), 9, Qt::SolidLine, Qt::RoundCap));
    if (pose_ == QLatin1String("announce")) {
        p.drawLine(QPointF(-14, 64), QPointF(-40, 76));
        p.drawLine(QPointF(14, 64), QPointF(38, 30));
        // A horn held up.
        p.setPen(QPen(trim.darker(130), 2));
        p.setBrush(trim);
        QPolygonF horn;
        horn << QPointF(38, 30) << QPointF(62, 6) << QPointF(70, 16);
        p.drawPolygon(horn);
    } else if (pose_ == QLatin1String("Greet")) {
        p.drawLine(QPointF(-14, 64), QPointF(-40, 76));
        p.drawLine(QPointF(14, 64), QPointF(44, 40));
        p.drawLine(QPointF(44, 40), QPointF(48, 18));
    } else if (pose_ == QLatin1String("Explain")) {
        p.drawLine(QPointF(-14, 64), QPointF(-44, 56));
        p.drawLine(QPointF(14, 64), QPointF(44, 56));
    } else if (pose_.startsWith(QLatin1String("idle"))) {
        p.drawLine(QPointF(-14, 64), QPointF(0, 86));
        p.drawLine(QPointF(14, 64), QPointF(0, 86));
    } else {
        p.drawLine(QPointF(-14, 64), QPointF(-30, 100));
        p.drawLine(QPointF(14, 64), QPointF(30, 100));
    }
    // Head, beard and hat.
    p.setPen(QPen(skin.darker(140), 1.5));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 36), 15, 16);
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(Qt::white);
    QPolygonF beard;
    beard << QPointF(-13, 40) << QPointF(13, 40) << QPointF(0, 78);
    p.drawPolygon(beard);
    // Drawn after the head, because its brim at y 24 covers the top of the head, which begins at
    // 20.
    p.setPen(QPen(robe.darker(150), 2));
    p.setBrush(robe);
    QPolygonF hat;
    hat << QPointF(-24, 24) << QPointF(24, 24) << QPointF(6, -28);
    p.drawPolygon(hat);
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    p.drawEllipse(QPointF(2, 6), 3, 3);
    p.drawEllipse(QPointF(-8, 16), 2.5, 2.5);
    // Eyes: closed while idling; mouth open while speaking.
    p.setPen(QPen(Qt::black, 2));
    if (pose_.startsWith(QLatin1String("idle"))) {
        p.drawLine(QPointF(-8, 33), QPointF(-3, 33));
        p.drawLine(QPointF(3, 33), QPointF(8, 33));
    } else {
        p.drawPoint(QPointF(-5, 33));
        p.drawPoint(QPointF(5, 33));
    }
    // Drawn last, since the beard begins at y 40 and would cover a mouth at 43.
    p.setBrush(speaking ? QColor(120, 30, 30) : Qt::transparent);
    p.drawEllipse(QPointF(0, 43), 4, speaking ? 3.5 : 1);
}

Agent::Agent(QWidget* owner) : QObject(owner), owner_(owner)
{
    // A static initializer runs once, so further agents do not install the factory again.
    static const bool accessible = (QAccessible::installFactory(accessibleAgent), true);
    Q_UNUSED(accessible);
    // An area's interface made before the factory was there lists no
    // character; it goes, and the next reader that asks gets one that does.
    auto* area = owner ? qobject_cast<QMdiArea*>(owner->parentWidget()) : nullptr;
    // Only an owner that is the area's own viewport puts characters where AreaAccessible looks for
    // them.
    if (area && area->viewport() == owner) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(area);
        if (made && !dynamic_cast<AreaAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

Agent::~Agent()
{
    // A character already deleted along with its parent widget reads as null here, and deleting
    // null does nothing.
    for (const QPointer<Character>& c : characters_)
        delete c.data();
}

Character* Agent::Load(const QString& characterId)
{
    // An id whose character has been destroyed finds null and gets a new one.
    if (Character* existing = Characters(characterId))
        return existing;
    auto* character = new Character(characterId, owner_);
    connect(character, &Character::DblClick, this, [this, characterId] { emit DblClick(characterId); });
    // The key is lower-cased, so ids differing only in case share one character, which keeps the
    // spelling of its first load.
    characters_.insert(characterId.toLower(), character);
    return character;
}

Character* Agent::Characters(const QString& characterId) const { return characters_.value(characterId.toLower()).data(); }

} // namespace platform::agent
