# A journal file deleted while its journal screen is open (a slip in a file manager): the correction
# of voucher 2 is refused, says that it is not stored (not that the input may be wrong) and names the
# road back. Opening the journal again from the menu keeps the journal the program holds and says
# that the file was deleted; it also ends the correction and empties the boxes typed for it, so that
# the posting button has nothing to post as a new entry. Voucher 2 recalled and corrected again is
# stored over its own row, and the journal file is written back whole. Both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
type form2.Text7 2
click form2.Command2
type form2.Text4 2,500
file remove data03ca.txt
click form2.Command1
show messages
show form2.MSFlexGrid1(2)
echo -- the road back: the menu, the journal button
click form2.Command6
click Form13.Command2
show messages
show forms
show form2.MSFlexGrid1(3)
show form2.Label12
show form2.Text1
show form2.Text4
show form2.Text7
click form2.Command1
show form2.Label10
show form2.MSFlexGrid1(4)
echo -- voucher 2 recalled and corrected again
click form2.Command2
type form2.Text4 2,500
click form2.Command1
show messages
show form2.MSFlexGrid1(2)
show form2.MSFlexGrid1(4)
show file data03ca.txt
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
type Form25.Text8 2
click Form25.Command4
type Form25.Text5 2,500
file remove data03ca2.txt
click Form25.Command5
show messages
show Form25.Label16
echo -- the road back: the menu, the journal button; the tax journal screen opens over the journal held
click Form25.Command3
click Form19.Command5
show messages
show forms
show Form25.MSFlexGrid1(3)
show Form25.Label14
show Form25.Label16
show Form25.Text1
show Form25.Text5
show Form25.List1
show Form25.Text8
click Form25.Command2
show Form25.Label12
show Form25.MSFlexGrid1(4)
echo -- voucher 2 recalled and corrected again
click Form25.Command4
type Form25.Text5 2,500
click Form25.Command5
show messages
show Form25.MSFlexGrid1(2)
show Form25.MSFlexGrid1(4)
show file data03ca2.txt
