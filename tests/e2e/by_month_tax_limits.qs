# The limits of the month cells. In January to March gross profit is line 1's value less line 6's in
# 32 bits: sales of 1,200,000,000 against a cost of sales of -1,000,000,000 stop the press at line 7's
# January cell, lines 1 to 6 written. From April on gross profit is the difference of two cells with no
# 32-bit limit: October shows 2,200,000,000, and the next button stops at line 33's October cell,
# where that difference has to fit into 32 bits again. The printout keeps every amount whole.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command3
click Form34.Command1
show messages
show Form34.MSFlexGrid1(1)
show Form34.MSFlexGrid1(6)
show Form34.MSFlexGrid1(7)
click Form34.Command5
click Form35.Command3
show messages
show Form35.MSFlexGrid1(1)
show Form35.MSFlexGrid1(6)
show Form35.MSFlexGrid1(7)
click Form35.Command4
show messages
show Form35.MSFlexGrid1(32)
show Form35.MSFlexGrid1(33)
echo -- the printout: every amount whole with its sign, a long one pushing the fields after it
answer printer ok
click Form35.Command6
show printout
