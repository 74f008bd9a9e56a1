-- The demo's stock codes are five digits long, as the ward request grid
-- takes them: its Code column holds five characters, and a six-digit code
-- typed there lost its last digit. Each code drops its second digit, so
-- 100001 becomes 10001 and 200001 becomes 20001, wherever it is held.
UPDATE Inventory..tbInvMaster SET ItemID = substr(ItemID, 1, 1) || substr(ItemID, 3)
WHERE ItemID IN ('100001', '100002', '100003', '100004', '100005', '100006', '200001', '200002', '200003', '200004', '200005', '200006');
UPDATE Inventory..tbInvLocation SET ItemID = substr(ItemID, 1, 1) || substr(ItemID, 3)
WHERE ItemID IN ('100001', '100002', '100003', '100004', '100005', '100006', '200001', '200002', '200003', '200004', '200005', '200006');
UPDATE Cardio..tbHrtPackageItems SET ItemID = substr(ItemID, 1, 1) || substr(ItemID, 3)
WHERE ItemID IN ('100001', '100002', '100003', '100004', '100005', '100006', '200001', '200002', '200003', '200004', '200005', '200006');
