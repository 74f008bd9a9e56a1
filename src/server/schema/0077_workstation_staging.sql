-- The key of the workstation whose connection reads this view. Rows a print
-- stages carry it, and the print's template joins them to this view, so two
-- workstations printing at once never print each other's rows.
CREATE VIEW Cardio..vwThisWorkstation AS SELECT THISWORKSTATION AS WorkstationKey;
