# A press that meets a bad journal row stops there with the message; the cells it wrote before keep
# their new text, the others their old. The journal: sales of 5,000 in January; an entertainment
# cost (830, line 14) dated February 15 whose amount is "x"; purchases (720, line 3) of
# 1,500,000,000 on November 10 and again on November 15; and a row without date or amount on
# accounts of no line, which does no harm.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command3
echo -- the first quarter: line 14's January is written, its February pass meets the amount
click Form8.Command1
show messages
show Form8.MSFlexGrid1(13)
show Form8.MSFlexGrid1(14)
show Form8.MSFlexGrid1(15)
echo -- the fourth quarter: line 3's November sum leaves the 32-bit range; October is written
click Form8.Command2
click Form17.Command5
show messages
show Form17.MSFlexGrid1(1)
show Form17.MSFlexGrid1(2)
show Form17.MSFlexGrid1(3)
show Form17.MSFlexGrid1(4)
