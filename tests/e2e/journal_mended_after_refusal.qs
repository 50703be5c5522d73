# A journal file refused at the menu's load (saved in UTF-8) refuses every posting until it is mended
# and the journal opened again from the menu; then the next posting is stored. The user mends it by
# putting back the copy kept beside it (the script makes no copies: the journal's name becomes a
# link to the copy, which the program reads and writes through). Both editions: the tax journal
# screen stays closed over the refused file and opens over the mended one.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show messages
echo -- a posting is refused
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
click form2.Command1
show messages
echo -- the copy put back, the journal opened again from the menu
file remove data03ca.txt
file link data03ca.txt journal_copy.txt
click form2.Command6
click Form13.Command2
show messages
show form2.MSFlexGrid1(2)
show form2.Label12
echo -- the next posting is stored
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
show form2.Label12
show file data03ca.txt
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show messages
show forms
echo -- the copy put back, the journal opened again from the menu
file remove data03ca2.txt
file link data03ca2.txt tax_journal_copy.txt
click Form19.Command5
show messages
show forms
show Form25.MSFlexGrid1(1)
show Form25.Label14
echo -- the next posting is stored
type Form25.Text1 120
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 2,200
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(2)
show Form25.Label14
show file data03ca2.txt
