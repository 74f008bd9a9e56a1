#pragma once
// The save of a cash assessment: one number for the assessment and one per
// line, every line written (package lines with their items) in one
// transaction on the connection given.
#include "platform/core/money.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace cashier {

struct AssessmentPatient {
    QString lastName, firstName, middleName, hospNum, idNum;
    QString doctorCode;
    // The doctor's name as the form shows it: a listed doctor's, or the
    // name typed for one from outside (doctor code "0"), which the lines keep.
    QString doctorName;
};

struct AssessmentLine {
    QString revenueId;
    QString itemId;
    // As the clerk typed it.
    QString quantity;
    platform::Money amount;
};

struct SavedAssessment {
    QString assessNum;
    QStringList lineNums;
};

// Why the lines cannot be saved as they stand (the clerk's message), or
// nothing: every line needs an item, an amount above zero and a quantity
// from 1 to 32767, so that no line is silently left out of a paid assessment.
std::optional<QString> assessmentRefusal(const AssessmentPatient& patient, const std::vector<AssessmentLine>& lines);

// Writes the assessment whole, or throws with nothing written and no number drawn.
SavedAssessment saveAssessment(platform::db::Connection& c, const AssessmentPatient& patient, const std::vector<AssessmentLine>& lines);

} // namespace cashier
