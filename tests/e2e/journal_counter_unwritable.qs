# The journal is written but the counter file cannot be (the user made it read-only): the entry
# counts as posted. The message says that the entry is stored and names the counter file that could
# not be written; the boxes are emptied and the NO label moves on, so the user does not post the
# entry again; the next posting takes the next row. Both editions.
file readonly data03no.txt
file readonly data03no2.txt
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
type form2.Text1 125
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(4)
show form2.Text5
show form2.Label12
type form2.Text1 126
type form2.Text2 810
type form2.Text3 100
type form2.Text4 500
type form2.Text5 切手
click form2.Command1
show messages
show form2.MSFlexGrid1(5)
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
type Form25.Text1 125
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3300
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(4)
show Form25.Text6
show Form25.Label14
show file data03no2.txt
