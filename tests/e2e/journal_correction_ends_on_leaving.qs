# A recalled entry awaits its correction only while the user stays on the journal screen: its menu
# button ends the correction, and so does every load of the journal (here the paid-support menu's
# entry-screen button). The NO display then shows the number that the next posting writes, the
# sign of the pending correction goes, the entry boxes empty (the recall box keeps the number), and
# the next posting writes a new entry: the recalled entry stays as it was. Both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
type form2.Text7 2
click form2.Command2
show form2.Label12
show form2.Label16
echo -- away to the menu and back
click form2.Command6
click Form13.Command2
show form2.Label12
show form2.Label13
show form2.Label16
show form2.Text7
show form2.Text4
type form2.Text1 1220
type form2.Text2 100
type form2.Text3 700
type form2.Text4 4,444
type form2.Text5 新しい売上
click form2.Command1
show messages
show form2.MSFlexGrid1(2)
show form2.MSFlexGrid1(4)
show form2.Label12
echo -- through the paid-support menu, which loads the journal again
type form2.Text7 1
click form2.Command2
show form2.Label12
click form2.Command7
click Form39.Command5
show form2.Label12
show form2.Label16
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
type Form25.Text8 2
click Form25.Command4
show Form25.Label14
show Form25.Label16
echo -- away to the menu and back
click Form25.Command3
click Form19.Command5
show Form25.Label14
show Form25.Label16
echo -- the correction button has nothing to store; O K posts a new entry with the registry's classes
click Form25.Command5
show messages
show Form25.MSFlexGrid1(2)
type Form25.Text1 1220
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 4,444
type Form25.Text6 新しい売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(2)
show Form25.MSFlexGrid1(4)
show Form25.Label14
