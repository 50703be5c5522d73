# Recall and correction in the no-tax edition. The recall takes the codes from the row's code cells
# (row 3's stored name is an old name of 260, row 2's name does not belong to its code), puts the
# voucher number into the NO display and "修正仕訳" beside it, and the next "ＯＫ" rewrites only the
# recalled row, with the names as they stand now, and takes the sign away; the counter keeps its number. A voucher number outside 1 to 5999 or a row
# without an entry is refused with the recall's message and changes nothing; leaving for the menu ends a
# pending correction, the boxes keep their text. The counter file holds
# 06: the correction is a state of its own, not a difference between the two counter labels' texts
# (once the journal is loaded, both labels show the number 6).
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
select Form6.List1 260
type Form6.Text1 ソフトウェア
click Form6.Command2
click Form6.Command6
click Form13.Command2
show form2.Label12
echo -- recall 3
type form2.Text7 3
click form2.Command2
show messages
show form2.Label12
show form2.Label13
show form2.Label16
show form2.Text1
show form2.Text2
show form2.Text3
show form2.Text4
show form2.Text5
show form2.Text7
echo -- the correction: only row 3 changes, the counter stays at 6
type form2.Text4 7,777
click form2.Command1
show messages
show form2.MSFlexGrid1(3,0)
show form2.MSFlexGrid1(3,1)
show form2.MSFlexGrid1(3,2)
show form2.MSFlexGrid1(3,3)
show form2.MSFlexGrid1(3,4)
show form2.MSFlexGrid1(3,5)
show form2.MSFlexGrid1(3,6)
show form2.MSFlexGrid1(3,7)
show form2.MSFlexGrid1(4,6)
expect form2.MSFlexGrid1(6,0) 
show form2.Label12
show form2.Label13
show form2.Label16
echo -- refused recalls: empty, letters, 0, -1, 6000, 40000, a row without an entry
type form2.Text1 999
type form2.Text7 
click form2.Command2
type form2.Text7 abc
click form2.Command2
type form2.Text7 0
click form2.Command2
type form2.Text7 -1
click form2.Command2
type form2.Text7 6000
click form2.Command2
type form2.Text7 40000
click form2.Command2
type form2.Text7 10
click form2.Command2
show messages
show form2.Label12
show form2.Text1
show form2.Text2
show form2.Text4
echo -- 2.5 recalls row 2 (halves to even); away to the menu and back ends the correction
type form2.Text7 2.5
click form2.Command2
show form2.Label12
show form2.Text2
show form2.Text3
click form2.Command6
click Form13.Command2
show form2.Label12
show form2.Text7
echo -- recalled again, then the correction
click form2.Command2
show form2.Label12
type form2.Text5 定期預金へ預入
click form2.Command1
show messages
show form2.MSFlexGrid1(2,2)
show form2.MSFlexGrid1(2,3)
show form2.MSFlexGrid1(2,7)
show form2.Label12
echo -- a refused recall keeps the pending correction; a failed check too
type form2.Text7 4
click form2.Command2
type form2.Text7 abc
click form2.Command2
show messages
show form2.Label12
type form2.Text3 730
click form2.Command1
show form2.Label10
show form2.Label12
type form2.Text3 400
click form2.Command1
show form2.Label10
show form2.MSFlexGrid1(4,4)
show form2.MSFlexGrid1(4,5)
show form2.Label12
echo -- the next new entry takes row 6
type form2.Text1 601
type form2.Text2 100
type form2.Text3 150
type form2.Text4 20000
type form2.Text5 売掛金回収
click form2.Command1
show form2.MSFlexGrid1(6,0)
show form2.MSFlexGrid1(6,5)
show form2.Label12
show form2.Label13
