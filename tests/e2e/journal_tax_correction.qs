# Recall and correction in the tax edition. The recall takes the codes from the row's code cells and
# selects the stored classes in the lists (none where a class cell is empty or unknown); correction
# mode begins only after a recall succeeds. "O K" in correction mode shows its message once and keeps
# the boxes, the number and the mode. "修正ＯＫ" acts only in correction mode, runs the entry checks,
# writes only the recalled row with the lists' classes, and takes the number back from the counter file.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show Form25.Label14
echo -- 修正ＯＫ with nothing recalled does nothing
type Form25.Text1 110
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 1
click Form25.Command5
show messages
show Form25.Label16
show Form25.Label14
show Form25.Text1
expect Form25.MSFlexGrid1(5,0) 
echo -- refused recalls leave correction mode off: empty, 0, 6000, a row without an entry
type Form25.Text8 
click Form25.Command4
type Form25.Text8 0
click Form25.Command4
type Form25.Text8 6000
click Form25.Command4
type Form25.Text8 9
click Form25.Command4
show messages
show Form25.Label16
show Form25.Label14
show Form25.Text2
echo -- recall 2
type Form25.Text8 2
click Form25.Command4
show messages
show Form25.Label16
show Form25.Label14
show Form25.Text1
show Form25.Text2
show Form25.Text3
show Form25.Text5
show Form25.Text6
show Form25.List1
show Form25.List2
show Form25.Text8
echo -- "O K" in correction mode: one message; boxes, number and mode stay
click Form25.Command2
show messages
show Form25.Label16
show Form25.Label14
show Form25.Text2
show Form25.Text6
expect Form25.MSFlexGrid1(5,0) 
echo -- "O K" in correction mode with a failing entry: only the message line
type Form25.Text1 abc
click Form25.Command2
show messages
show Form25.Label12
show Form25.Label16
echo -- 修正ＯＫ runs the entry checks; the mode stays until the correction is stored
type Form25.Text1 1399
click Form25.Command5
show Form25.Label12
show Form25.Label16
show Form25.Label14
type Form25.Text1 121
type Form25.Text2 880
select Form25.List1 軽課税
click Form25.Command5
show messages
show Form25.Label12
show Form25.Label16
show Form25.Label14
show Form25.MSFlexGrid1(2,0)
show Form25.MSFlexGrid1(2,1)
show Form25.MSFlexGrid1(2,2)
show Form25.MSFlexGrid1(2,3)
show Form25.MSFlexGrid1(2,4)
show Form25.MSFlexGrid1(2,5)
show Form25.MSFlexGrid1(2,6)
show Form25.MSFlexGrid1(2,7)
show Form25.MSFlexGrid1(2,8)
show Form25.MSFlexGrid1(2,9)
expect Form25.Text1 
expect Form25.Text2 
expect Form25.Text8 
show Form25.List1
echo -- a second 修正ＯＫ stores nothing
type Form25.Text1 505
type Form25.Text2 100
type Form25.Text3 100
type Form25.Text5 9
click Form25.Command5
show Form25.Label16
show Form25.Label14
show Form25.MSFlexGrid1(2,1)
echo -- recall 3: code 270 from its code cell, 免税 selected, no credit class stored
type Form25.Text8 3
click Form25.Command4
show Form25.Text2
show Form25.List1
show Form25.List2
click Form25.Command5
show Form25.MSFlexGrid1(3,2)
show Form25.MSFlexGrid1(3,3)
show Form25.MSFlexGrid1(3,4)
show Form25.MSFlexGrid1(3,7)
echo -- recall 4: an unknown class selects nothing; a refused recall keeps the pending correction
type Form25.Text8 4
click Form25.Command4
show Form25.List1
show Form25.List2
type Form25.Text8 abc
click Form25.Command4
show messages
show Form25.Label16
show Form25.Label14
type Form25.Text3 730
click Form25.Command5
show Form25.Label12
show Form25.Label16
type Form25.Text3 110
select Form25.List1 課税
click Form25.Command5
show Form25.Label16
show Form25.Label14
show Form25.MSFlexGrid1(4,4)
show Form25.MSFlexGrid1(4,5)
show Form25.MSFlexGrid1(4,6)
show Form25.MSFlexGrid1(4,7)
echo -- the next new entry takes row 5
type Form25.Text1 601
type Form25.Text2 810
type Form25.Text3 100
type Form25.Text5 3,300
type Form25.Text6 電話代
click Form25.Command2
show messages
show Form25.MSFlexGrid1(5,0)
show Form25.MSFlexGrid1(5,4)
show Form25.Label14
