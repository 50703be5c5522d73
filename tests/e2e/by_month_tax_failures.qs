# A row that counts with a date or an amount that is no number stops the press at the line and month
# that read it: the cells the press wrote before keep their new text, the failing one and those after
# their old text, and no later press takes up the cells of the press that stopped. A row dated after
# the year is never read further than its date (its empty amount stops nothing).
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command3
echo -- January to March: line 40 meets the row without a date
click Form34.Command1
click Form34.Command2
show messages
show Form34.MSFlexGrid1(8)
show Form34.MSFlexGrid1(39)
show Form34.MSFlexGrid1(40)
show Form34.MSFlexGrid1(43)
echo -- April to June: the first button writes lines 1 to 20; the second would take up the January to
echo -- March cells of lines 21 to 43, whose press stopped at line 40: refused, nothing is written
click Form34.Command3
click Form34.Command4
show messages
show Form34.MSFlexGrid1(22)
show Form34.MSFlexGrid1(23)
show Form34.MSFlexGrid1(24)
echo -- October to December, lines 38 to 43: lines 38 and 39, then line 40
click Form34.Command5
click Form35.Command7
show messages
show Form35.MSFlexGrid1(39)
show Form35.MSFlexGrid1(40)
