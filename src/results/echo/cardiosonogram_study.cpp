/*
 * Binds the study's values to the column list that the exam table declares.
 */
#include "results/echo/cardiosonogram_study.h"

#include "server/exam_tables/exam_echo_cardiosonogram.h"

namespace results {

CardiosonogramStudy::CardiosonogramStudy() : StudyValues(server::exam::cardiosonogramStudyColumns()) {}

} // namespace results
