# A data file with a byte sequence that code page 932 does not decode is refused where it is read,
# with a message naming the file and the line, and nothing of it is used. The tax balance-sheet
# registry has such a byte on line 18 (the name of 270): the tax edition does not start. The no-tax
# journal has one on line 2: the menu's journal button shows the journal screen with nothing loaded,
# and a posting is then refused, since writing the grid would replace the entries of the file.
click Form1.Option2
click Form1.Command1
click Form18.Command2
show messages
show forms
echo -- the no-tax edition starts; its journal file is refused
click Form18.Command1
click Form13.Command2
show messages
show forms
show form2.MSFlexGrid1(1)
show form2.Label12
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
show form2.Text5
