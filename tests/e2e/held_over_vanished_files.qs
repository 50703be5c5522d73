# Books held over a data file that vanished behind the program are never lost: the load that finds
# the file gone keeps them and says so, and the road that writes there next writes them back and says
# so, so that the next start shows them. The no-tax journal is a symbolic link whose target is
# deleted: the end of the program writes the journal back through the link. The no-tax balance-sheet
# registry's file is deleted: the file created on the settings screen receives the registry as its
# file last held it (the opening of 500,000), not an empty file. The tax journal's file is replaced by
# one the program refuses (UTF-8), then removed: the journal held is kept, and the file created on the
# settings screen receives it.
file link data03ca.txt linked_journal.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.MSFlexGrid1(3)
file remove linked_journal.txt
show file data03ca.txt
click form2.Command6
click Form13.Command2
show messages
show form2.MSFlexGrid1(3)
show form2.Label12
click form2.Command6
echo -- the balance-sheet registry's file deleted, then created on the settings screen
click Form13.Command1
file remove data03ba.txt
answer save data/data03ba.txt
click Form4.Command1
show messages
click Form4.Command2
show Form6.MSFlexGrid1(1)
click Form6.Command6
click Form13.Command7
echo not reached: the program has ended
restart
show messages
echo -- the next start
show file data03ca.txt
show file linked_journal.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show messages
show form2.MSFlexGrid1(3)
show form2.Label12
click form2.Command6
click Form13.Command1
click Form4.Command2
show Form6.MSFlexGrid1(1)
echo -- the tax edition: the journal file refused, then removed
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
click Form25.Command3
file remove data03ca2.txt
file link data03ca2.txt utf8_journal.txt
click Form19.Command5
show messages
show forms
file remove data03ca2.txt
click Form19.Command5
show messages
show Form25.MSFlexGrid1(3)
click Form25.Command3
click Form19.Command4
answer save data/data03ca2.txt
click Form22.Command1
show messages
click Form22.Command3
click Form19.Command1
restart
show messages
echo -- the next start
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show messages
show Form25.MSFlexGrid1(3)
show Form25.Label14
