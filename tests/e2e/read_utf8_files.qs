# Journals saved by an editor in UTF-8 are refused where they are read, with a message naming the
# file and the line, and nothing of them is loaded or written: the no-tax journal is UTF-8 without a
# byte-order mark (its first line holds no Japanese text, so the message names line 2); the tax
# journal starts with the UTF-8 byte-order mark. The tax edition loads its journal before it shows
# the journal screen, so its menu stays in front
# and its journal screen cannot be reached.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
show messages
show form2.MSFlexGrid1(1)
show form2.MSFlexGrid1(2)
echo -- a posting is refused
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
click form2.Command1
show messages
echo -- the tax edition, started next
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show messages
show forms
show Form25.MSFlexGrid1(1)
