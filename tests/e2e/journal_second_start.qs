# Ending the program ends a pending correction: after a new start the recalled entry is not stored
# over by the next posting, which writes a new entry one past the last. Once the journal is loaded
# the NO label shows the number that the next posting writes, also where the counter file holds no
# number ("abc" in the no-tax edition). Both editions, one after the other.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
show form2.Label12
type form2.Text7 2
click form2.Command2
show form2.Label12
show form2.Text5
echo -- the no-tax edition started again
restart
click Form1.Option2
click Form1.Command1
click Form18.Command1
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
show form2.MSFlexGrid1(2)
show form2.MSFlexGrid1(4)
echo -- the tax edition, with a recalled entry
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
type Form25.Text8 1
click Form25.Command4
show Form25.Label16
show Form25.Label14
echo -- the tax edition started again
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
show Form25.Label16
click Form19.Command5
show Form25.Label14
type Form25.Text1 125
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3300
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(1)
show Form25.MSFlexGrid1(4)
show Form25.Label16
