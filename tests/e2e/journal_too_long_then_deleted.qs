# A journal file longer than the journal's 5999 rows is refused at the menu's load, and the journal
# keeps what it held, nothing of the long file; once that file is deleted, opening the journal again
# from the menu keeps the journal that the program took up before the long file came, and says that
# its file was deleted: the next posting writes it back with the new entry (in the tax edition, the
# file made on the settings screen receives it first). The long file comes in the journal's place as a
# link to it, after the journal was taken up (the script makes no copies). Both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.Label12
click form2.Command6
echo -- the long file in the journal's place is refused
file remove data03ca.txt
file link data03ca.txt journal_too_long.txt
click Form13.Command2
show messages
show form2.MSFlexGrid1(3)
click form2.Command6
echo -- the long file deleted: the journal held is kept
file remove data03ca.txt
click Form13.Command2
show messages
show form2.MSFlexGrid1(1)
show form2.MSFlexGrid1(3)
show form2.Label12
echo -- the posting lands
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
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
show Form25.Label14
click Form25.Command3
echo -- the long file in the journal's place is refused
file remove data03ca2.txt
file link data03ca2.txt tax_journal_too_long.txt
click Form19.Command5
show messages
show forms
echo -- the long file deleted: the journal held is kept
file remove data03ca2.txt
click Form19.Command5
show messages
show forms
echo -- the journal file made on the settings screen receives the journal held, the posting lands
click Form25.Command3
click Form19.Command4
answer save data/data03ca2.txt
click Form22.Command1
show messages
click Form22.Command3
click Form19.Command5
show messages
show forms
show Form25.MSFlexGrid1(1)
show Form25.Label14
type Form25.Text1 120
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3,300
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(3)
show Form25.Label14
show file data03ca2.txt
