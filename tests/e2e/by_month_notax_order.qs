# The quarter buttons pressed out of order. Each reads the cells it needs as they stand and stops at
# the first empty one, keeping the cells it wrote before, with a notice that names the empty cell and
# the button that writes it, by its screen and caption; only the cells of a press that stopped partway
# are never taken up: a button that reads them is refused before it writes anything, naming that
# press. The journal: sales of 5,000 in January and 7,000 in October, 10,000 on 940 in February and
# 20,000 on July 15.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command3
echo -- the first quarter's second button first: lines 25 to 31 of January to March, then line 32
echo -- meets the empty January cell of line 8
click Form8.Command6
show messages
show Form8.MSFlexGrid1(25)
show Form8.MSFlexGrid1(31)
show Form8.MSFlexGrid1(32)
show Form8.MSFlexGrid1(43)
echo -- the second quarter's first button before the first quarter: line 1's April needs the empty
echo -- January to March cells, nothing is written
click Form8.Command4
show messages
show Form8.MSFlexGrid1(1)
echo -- the second quarter's second button: April of lines 25 to 43 would take up the cells of the
echo -- first quarter's second button, which stopped partway: refused, nothing is written
click Form8.Command7
show messages
show Form8.MSFlexGrid1(25)
show Form8.MSFlexGrid1(32)
echo -- the fourth quarter reads no earlier quarter and succeeds first
click Form8.Command2
click Form17.Command5
click Form17.Command9
show messages
show Form17.MSFlexGrid1(1)
show Form17.MSFlexGrid1(25)
show Form17.MSFlexGrid1(43)
echo -- the third quarter needs the first half: line 1's first-half cells are empty
click Form17.Command1
show messages
show Form17.MSFlexGrid1(1)
echo -- a new visit: only the first buttons of the first and second quarter
click Form17.Command2
click Form13.Command3
click Form9.Command3
click Form8.Command1
click Form8.Command4
click Form8.Command2
echo -- the third quarter's first button needs no more
click Form17.Command1
show messages
show Form17.MSFlexGrid1(1)
show Form17.MSFlexGrid1(7)
show Form17.MSFlexGrid1(24)
echo -- its second button fails at line 25's July: line 25's first-half cells are empty
click Form17.Command3
show messages
show Form17.MSFlexGrid1(25)
echo -- the fourth quarter's second button before its first: lines 25 to 31, then line 32
click Form17.Command9
show messages
show Form17.MSFlexGrid1(25)
show Form17.MSFlexGrid1(31)
show Form17.MSFlexGrid1(32)
echo -- the first half completed, then the third quarter's second button
click Form17.Command2
click Form13.Command3
click Form9.Command3
click Form8.Command1
click Form8.Command6
click Form8.Command4
click Form8.Command7
click Form8.Command2
click Form17.Command1
click Form17.Command3
show messages
show Form17.MSFlexGrid1(25)
show Form17.MSFlexGrid1(43)
