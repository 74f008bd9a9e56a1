#pragma once
// The animated notice character: a wizard drawn by the program in a window
// of its own, without frame and shaped to the figure, with a speech balloon. Requests (Show, Hide,
// MoveTo, Play, Speak) queue up and play one after the other on a timer;
// the caller never waits. StopAll drops what is queued.
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

class QPainter;

namespace platform::agent {

class Character;

class Balloon {
public:
    // Bit 0 of the style turns the balloon on; while it is off, Speak shows nothing.
    int Style() const { return style_; }
    void setStyle(int style) { style_ = style; }
    bool Visible() const;
    // Hides (or shows again) the balloon at once, not through the queue.
    void setVisible(bool visible);

private:
    friend class Character;
    explicit Balloon(Character* owner) : owner_(owner) {}
    Character* owner_;
    int style_ = 1;
    bool visible_ = false;
};

class Character : public QWidget {
    Q_OBJECT
public:
    // The animations it knows, each a pose of its own; other names play the rest pose.
    static QStringList animationNames();

    QString id() const { return id_; }

    void Show();
    void Hide();
    void StopAll();
    // Screen position of the character, in pixels.
    void MoveTo(int x, int y);
    void Play(const QString& animation);
    void Speak(const QString& text);
    Balloon& balloon() { return balloon_; }
    bool Visible() const { return isVisible(); }

    // What is playing and what waits, e.g. "Speak You have a notice!".
    QString current() const { return current_.description(); }
    QStringList pending() const;
    // Ends the request that plays, with its final state, and starts the next;
    // false when nothing was playing. Lets tests run the queue without the clock.
    bool advance();
    QString pose() const { return pose_; }
    QString balloonText() const { return balloonText_; }
    QPoint position() const { return pos() + QPoint(0, kBalloonHeight); }

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class Agent;
    friend class Balloon;
    static constexpr int kBalloonHeight = 90;
    static constexpr int kWidth = 240;
    static constexpr int kFigureHeight = 150;

    struct Request {
        enum Kind { None, Show, Hide, Move, Play, Speak } kind = None;
        QString text;
        QPoint to;
        QString description() const;
    };

    Character(const QString& id, QWidget* owner);
    // Repaints, and cuts the window to what is drawn, so no box shows around the figure.
    void refresh();
    void draw(QPainter& p) const;
    void enqueue(Request request);
    void startNext();
    void finish();
    void moveStep();

    QString id_;
    Balloon balloon_;
    QQueue<Request> queue_;
    Request current_;
    QTimer timer_;
    QTimer moveTimer_;
    QPoint moveFrom_;
    int moveSteps_ = 0;
    int moveStep_ = 0;
    QString pose_ = QStringLiteral("RestPose");
    QString balloonText_;
};

// Holds the characters by their id. A character is drawn inside the widget
// that owns the agent, beneath the forms opened there, and never above the
// dialogs and viewers opened over it, nor above other programs.
class Agent : public QObject {
    Q_OBJECT
public:
    explicit Agent(QWidget* owner = nullptr);
    ~Agent() override;

    // Makes the character ready; loading an id again gives the same one.
    Character* Load(const QString& characterId);
    // The loaded character, or nullptr.
    Character* Characters(const QString& characterId) const;

signals:
    void DblClick(const QString& characterId);

private:
    QWidget* owner_;
    QHash<QString, QPointer<Character>> characters_;
};

} // namespace platform::agent
