#pragma once
// The picture beside the technician's name on a result form.
class QLabel;
class QWidget;

namespace results {

// A label named "imgTechnician" showing a person's outline.
QLabel* technicianPicture(QWidget* parent);

} // namespace results
