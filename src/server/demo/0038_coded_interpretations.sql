-- Coded interpretations for the vascular and package forms; a typed apostrophe is kept as a backtick.
INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('006', 'NORMAL CAROTID DUPLEX', 'No hemodynamically significant stenosis of either carotid artery.');
INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('007', 'NO DEEP VEIN THROMBOSIS', 'Compressible deep veins with phasic flow; no sign of thrombosis in the patient`s lower limbs.');
INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('008', 'NORMAL ANKLE BRACHIAL INDEX', 'Ankle brachial index within normal limits on both sides.');
