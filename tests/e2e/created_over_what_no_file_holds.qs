# A file created on the settings screen never takes away what the program holds and no file holds.
# A registration not saved stays in its registry, unsaved, over the file created for it (the first
# day's balance-sheet registry of the no-tax edition, left by its menu button, which does not save;
# the tax edition's registry over a file that the creation replaces), and the message says so; the
# end asks for it, and its save writes it. A journal held over a file that its load refused receives
# the journal held, as a file deleted behind the program does, and the message says so. A folder
# under the chosen name is not replaced: no question, and the message names the folder and the road
# back. To the next start, both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
select Form6.List2 100
type Form6.Text2 500,000
click Form6.Command3
click Form6.Command6
echo -- the registry's file created: the registration stays
click Form13.Command1
answer save data/data03ba.txt
click Form4.Command1
show messages
show file data03ba.txt
click Form4.Command2
show Form6.MSFlexGrid1(1)
click Form6.Command6
echo -- the journal held over a file its load refuses
click Form13.Command2
show form2.MSFlexGrid1(2)
click form2.Command6
file remove data03ca.txt
file link data03ca.txt utf8_journal.txt
click Form13.Command2
show messages
click form2.Command6
click Form13.Command1
answer save data/data03ca.txt
answer confirm yes
click Form4.Command1
show messages
echo -- a folder under the chosen name
file folder data03sa.txt
answer save data/data03sa.txt
click Form4.Command1
show messages
show file data03sa.txt
file rmdir data03sa.txt
echo -- the end asks for the registration
answer confirm no
close Form4
show messages
show forms
click Form4.Command2
click Form6.Command5
show messages
close Form6
restart
show messages
echo -- the next start
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show messages
show form2.MSFlexGrid1(2)
show form2.Label12
click form2.Command6
click Form13.Command1
click Form4.Command2
show Form6.MSFlexGrid1(1)
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
select Form23.List1 270
type Form23.Text1 ソフトウェア
click Form23.Command1
click Form23.Command5
click Form19.Command5
click Form25.Command3
file remove data03ca2.txt
file link data03ca2.txt utf8_tax_journal.txt
click Form19.Command5
show messages
show forms
click Form19.Command4
answer save data/data03ca2.txt
answer confirm yes
click Form22.Command1
show messages
echo -- the registry's file replaced by an empty one: the registration stays
answer save data/data03ba2.txt
answer confirm yes
click Form22.Command1
show messages
show file data03ba2.txt
click Form22.Command2
show Form23.MSFlexGrid1(1)
show Form23.MSFlexGrid1(18)
click Form23.Command5
answer confirm yes
click Form19.Command1
show messages
restart
echo -- the next start
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show messages
show Form25.MSFlexGrid1(3)
show Form25.Label14
click Form25.Command3
click Form19.Command4
click Form22.Command2
show Form23.MSFlexGrid1(1)
show Form23.MSFlexGrid1(18)
