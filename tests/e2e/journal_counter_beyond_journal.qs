# A counter beyond the journal's last row (6000 in the no-tax edition, 99999 in the tax edition) is
# unusable, like an empty one: the next posting goes one past the last row that holds an entry
# (row 4), and the NO label shows that number as soon as the journal is loaded. Both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
show form2.Label12
click Form13.Command2
show form2.Label12
show form2.Label13
type form2.Text1 125
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
show form2.MSFlexGrid1(4)
show form2.Label12
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
show Form25.Label14
click Form19.Command5
show Form25.Label14
type Form25.Text1 125
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3300
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(3)
show Form25.MSFlexGrid1(4)
show Form25.Label14
