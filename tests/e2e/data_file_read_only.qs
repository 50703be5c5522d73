# A data file that the user has made read-only (no write permission bit, as chmod a-w leaves it) is
# not replaced, whoever runs the program: the save is refused with a message naming the file, and
# nothing is written. The no-tax journal and balance-sheet registry and the tax journal are
# read-only here; a refused posting leaves the grid row, the boxes and the counter as they were.
file readonly data03ca.txt
file readonly data03ba.txt
file readonly data03ca2.txt
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
type form2.Text1 125
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(4)
show form2.Text5
show form2.Label12
echo -- the balance-sheet registry's save
click form2.Command6
click Form13.Command1
click Form4.Command2
select Form6.List2 100
type Form6.Text2 50000
click Form6.Command3
click Form6.Command5
show messages
show file data03ba.txt
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
type Form25.Text1 125
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3300
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(4)
show Form25.Text6
show Form25.Label14
show file data03ca2.txt
