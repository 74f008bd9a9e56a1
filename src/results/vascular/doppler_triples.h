#pragma once
// Doppler signal triples: a Normal, an Abnormal and an Absent choice side by
// side, stored as "A", "B", "C", or empty text when none is chosen. Each
// triple is a group of its own; a double-click on a choice leaves its triple
// with none, the only way back to no choice.
#include <QObject>
#include <QVector>
#include <functional>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

namespace results {

class DopplerTriples : public QObject {
public:
    // `count` triples of options named optDop1_<index>, triple k holding the
    // indexes 3k, 3k + 1 and 3k + 2; `artery(k)` names its artery and side
    // for the options' accessible names.
    DopplerTriples(QWidget* parent, int count, const std::function<QString(int k)>& artery);

    // The one caption line over a column of triples, its words over the three choices.
    static QLabel* caption(QWidget* parent);

    QRadioButton* option(int index) const { return options_[index]; }
    int count() const { return int(triples_.size()); }
    // The triple's code; empty text when nothing is chosen.
    QString code(int k) const;
    // Chooses the option of an exact "A", "B" or "C"; any other code leaves
    // the triple with none when `otherClears`, else as it is.
    void show(int k, const QString& code, bool otherClears);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<QButtonGroup*> triples_;
    QVector<QRadioButton*> options_;
};

} // namespace results
